#include "ui/AlarmManage/QAlarmManageBtnControlDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>

namespace Wyn {

QAlarmManageBtnControlDlg::QAlarmManageBtnControlDlg(QWidget* parent)
    : QWidget(parent), m_pTabs(new QTabBar(this)), m_pPause(new QCheckBox(this)), m_pCount(new QLabel(this))
{
    setObjectName(QStringLiteral("m_pAlarmManageBtnControlDlg"));
    m_pTabs->setObjectName(QStringLiteral("m_tabAlarm"));
    m_pTabs->addTab(tr("Alarmlist"));
    m_pTabs->addTab(tr("Querylist"));
    m_pTabs->addTab(tr("SystemEventList"));
    m_pTabs->addTab(tr("StateEventList"));
    // The state page is switched off: its tab goes.
    m_pTabs->removeTab(3);
    m_pPause->setObjectName(QStringLiteral("m_chkPauseRefresh"));
    m_pPause->setText(tr("PauseRefresh"));
    m_pCount->setObjectName(QStringLiteral("m_labelPauseCount"));
    m_pCount->setText(QStringLiteral("0"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTabs);
    layout->addStretch();
    layout->addWidget(m_pPause);
    layout->addWidget(m_pCount);
    connect(m_pTabs, &QTabBar::currentChanged, this, &QAlarmManageBtnControlDlg::OnTabChanged);
    connect(m_pPause, &QCheckBox::toggled, this, &QAlarmManageBtnControlDlg::sgnRefreshChanged);
}

QString QAlarmManageBtnControlDlg::PauseCountText() const
{
    return m_pCount->text();
}

void QAlarmManageBtnControlDlg::OnUpdatePauseCount(int count)
{
    m_pCount->setText(count >= 100 ? QStringLiteral("99+") : QString::number(count));
}

void QAlarmManageBtnControlDlg::OnTabChanged(int index)
{
    switch (index) {
    case 0: emit sgnBtnAlarmListClicked(); break;
    case 1: emit sgnBtnQueryListClicked(); break;
    case 2: emit sgnBtnSystemEventListClicked(); break;
    case 3: emit sgnBtnStateEventListClicked(); break;
    default: break;
    }
}

} // namespace Wyn
