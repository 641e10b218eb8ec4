#include "ui/AlarmManage/QAlarmManageBtnControlDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/common/QCommonSkin.h"

namespace Wyn {

namespace {

const char kSheet[] = "QTabWidget::pane { border: none; }\n"
                      // The tabs fit the form's 21 pixels of height.
                      "QTabBar::tab { height: 17px; padding: 1px 10px; color: #D8DDE6; background-color: #2D3643; "
                      "border: 1px solid #3C4656; border-bottom: none; border-top-left-radius: 3px; "
                      "border-top-right-radius: 3px; }\n"
                      "QTabBar::tab:selected { color: #FFFFFF; background-color: #3B82C4; }\n"
                      "QCheckBox { color: #DBDDE1; background: transparent; spacing: 6px; }\n"
                      "QCheckBox::indicator { width: 13px; height: 13px; }\n"
                      "QLabel#m_labelPauseNum { color: #E05A4F; background: transparent; }\n";

} // namespace

QAlarmManageBtnControlDlg::QAlarmManageBtnControlDlg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QAlarmManageBtnControlDlg"));
    resize(681, 42);
    setWindowTitle(tr("QAlarmManageBtnControlDlg"));
    setStyleSheet(QLatin1String(kSheet));
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setContentsMargins(0, 0, 0, 0);
    column->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_3"));
    auto* tabColumn = new QVBoxLayout;
    tabColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    tabColumn->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setMinimumSize(450, 21);
    tabWidget->setMaximumHeight(21);
    tabWidget->setAcceptDrops(true);
    m_btnAlarmList_2 = new QWidget;
    m_btnAlarmList_2->setObjectName(QStringLiteral("m_btnAlarmList_2"));
    tabWidget->addTab(m_btnAlarmList_2, tr("Alarmlist"));
    m_btnQueryList_2 = new QWidget;
    m_btnQueryList_2->setObjectName(QStringLiteral("m_btnQueryList_2"));
    tabWidget->addTab(m_btnQueryList_2, tr("Querylist"));
    m_btnSystemEventList = new QWidget;
    m_btnSystemEventList->setObjectName(QStringLiteral("m_btnSystemEventList"));
    tabWidget->addTab(m_btnSystemEventList, tr("SystemEventList"));
    m_btnStateList = new QWidget;
    m_btnStateList->setObjectName(QStringLiteral("m_btnStateList"));
    tabWidget->addTab(m_btnStateList, tr("StateEventList"));
    tabWidget->setCurrentIndex(0);
    tabColumn->addWidget(tabWidget);
    row->addLayout(tabColumn);
    row->addItem(new QSpacerItem(131, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* pause = new QHBoxLayout;
    pause->setObjectName(QStringLiteral("horizontalLayout"));
    pause->setContentsMargins(pause->contentsMargins().left(), pause->contentsMargins().top(),
                              pause->contentsMargins().right(), 5);
    m_chbPauseRefresh = new QCheckBox(tr("PauseRefresh"), this);
    m_chbPauseRefresh->setObjectName(QStringLiteral("m_chbPauseRefresh"));
    m_chbPauseRefresh->setFixedSize(107, 21);
    pause->addWidget(m_chbPauseRefresh, 1);
    m_labelPauseNum = new QLabel(tr("0"), this);
    m_labelPauseNum->setObjectName(QStringLiteral("m_labelPauseNum"));
    m_labelPauseNum->setFixedSize(50, 21);
    pause->addWidget(m_labelPauseNum, 2);
    row->addLayout(pause);
    column->addLayout(row);

    connect(tabWidget, &QTabWidget::currentChanged, this, &QAlarmManageBtnControlDlg::OnTabChanged);
    connect(m_chbPauseRefresh, &QCheckBox::clicked, this, &QAlarmManageBtnControlDlg::OnChbPauseRefreshClicked);
    tabWidget->setCurrentIndex(0);
    m_labelPauseNum->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The state page is switched off: its tab goes.
    tabWidget->removeTab(3);
    QString sheet;
    if (QCommon::ReadFileToString("skin/theme/QAlarmCtrl/" + objectName() + ".qss", sheet))
        setStyleSheet(sheet);
}

QString QAlarmManageBtnControlDlg::PauseCountText() const
{
    return m_labelPauseNum->text();
}

void QAlarmManageBtnControlDlg::OnChbPauseRefreshClicked(bool checked)
{
    m_labelPauseNum->setText(QStringLiteral("0"));
    emit sgnRefreshChanged(checked);
}

void QAlarmManageBtnControlDlg::OnUpdatePauseCount(int count)
{
    m_labelPauseNum->setText(count >= 100 ? QStringLiteral("99+") : QString::number(count));
}

void QAlarmManageBtnControlDlg::OnBtnAlarmListClicked()
{
    OnTabChanged(0);
}

void QAlarmManageBtnControlDlg::OnBtnQueryListClicked()
{
    OnTabChanged(1);
}

void QAlarmManageBtnControlDlg::OnTabChanged(int index)
{
    if (index < 0 || index > 3)
        return;
    m_chbPauseRefresh->setVisible(index == 0);
    m_labelPauseNum->setVisible(index == 0);
    switch (index) {
    case 0: emit sgnBtnAlarmListClicked(); break;
    case 1: emit sgnBtnQueryListClicked(); break;
    case 2: emit sgnBtnSystemEventListClicked(); break;
    default: emit sgnBtnStateEventListClicked(); break;
    }
}

} // namespace Wyn
