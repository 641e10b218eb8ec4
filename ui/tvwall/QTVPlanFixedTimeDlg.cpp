#include "ui/tvwall/QTVPlanFixedTimeDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/common/QAbsoluteTimeCtrl.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QThumbWidget.h"
#include "ui/common/QTimeInputDlg.h"
#include "ui/common/QZVComboBox.h"
#include "ui/common/QZVLineEdit.h"
#include "ui/tvwall/QScreenThumbnail.h"
#include "ui/tvwall/TVPlanName.h"

namespace Wyn {

QTVPlanFixedTimeDlg::QTVPlanFixedTimeDlg(QWidget* parent) : QTVPlanEditor(parent)
{
    setObjectName(QStringLiteral("QTVPlanFixedTimeDlg"));
    setWindowTitle(QStringLiteral("QTVPlanFixedTimeDlg"));
    resize(700, 681);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(9, 9, 9, 9);
    QHBoxLayout* head = AddNameRow(v, tr("plan name"), "editPlanName", &editPlanName);
    radioBtn = new QRadioButton(QStringLiteral("RadioButton"), this);
    radioBtn->setObjectName(QStringLiteral("radioBtn"));
    radioBtn->hide();
    head->addWidget(radioBtn);
    head->addStretch();

    QVBoxLayout* c = AddContainer(v);
    m_pTimeInputCtrl = new QTimeInputDlg(c->parentWidget());
    m_pTimeInputCtrl->setObjectName(QStringLiteral("m_pTimeInputCtrl"));
    c->addWidget(m_pTimeInputCtrl);

    m_pTimeCtrl = new QAbsoluteTimeCtrl(this);
    m_pTimeCtrl->setObjectName(QStringLiteral("m_pTimeCtrl"));
    m_pTimeCtrl->setFixedHeight(80);
    m_pTimeCtrl->SetRowCount(1, false);
    m_pTimeCtrl->SetColor(QColor(43, 50, 64));
    m_pTimeCtrl->SetBorderColor(QColor(60, 70, 86));
    m_pTimeCtrl->SetSectionColor(QColor(59, 130, 196));
    v->addWidget(m_pTimeCtrl);

    auto* foot = new QHBoxLayout;
    m_chLeaveTask = new QCheckBox(tr("strat leave time"), this);
    m_chLeaveTask->setObjectName(QStringLiteral("m_chLeaveTask"));
    foot->addWidget(m_chLeaveTask);
    m_cmbTask = new QZVComboBox(this);
    m_cmbTask->setObjectName(QStringLiteral("m_cmbTask"));
    m_cmbTask->setFixedWidth(120);
    m_cmbTask->setEnabled(false);
    foot->addWidget(m_cmbTask);
    foot->addStretch();
    AddSaveAndCancel(foot, tr("save"), tr("cancel"));
    v->addLayout(foot);

    connect(m_btnSave, &QPushButton::clicked, this, &QTVPlanFixedTimeDlg::OnBtnSaveClick);
    connect(m_btnCancel, &QPushButton::clicked, this, &QTVPlanFixedTimeDlg::OnBtnCancelClick);
    connect(m_chLeaveTask, &QCheckBox::clicked, this, &QTVPlanFixedTimeDlg::OnChLeaveTaskClick);
    connect(m_pTimeCtrl, &QAbsoluteTimeCtrl::sgnMouseHover, this, &QTVPlanFixedTimeDlg::OnTimeBarHover);
    connect(m_pTimeInputCtrl, &QTimeInputDlg::sgnDataChange, this, &QTVPlanFixedTimeDlg::OnDataChange);
    QCommon::LoadSkin(this, QStringLiteral("QTVMatrixTaskCtrl"));
}

void QTVPlanFixedTimeDlg::ResetPlan()
{
    editPlanName->SetElidedText(QString(), false);
    m_chLeaveTask->setChecked(false);
    m_cmbTask->setEnabled(false);
    m_pTimeCtrl->ClearSections();
    m_pTimeInputCtrl->ClearTimeSections();
    m_bModified = false;
}

void QTVPlanFixedTimeDlg::SetAddMode()
{
    m_nMode = 0;
    editPlanName->setEnabled(true);
}

void QTVPlanFixedTimeDlg::SetTaskList(const std::list<TVWallTaskRef>& tasks)
{
    m_tasks = tasks;
    m_cmbTask->clear();
    QMap<int, QString> names;
    for (const TVWallTaskRef& t : tasks) {
        m_cmbTask->addItem(QString::fromStdString(t.name), t.id);
        if (!names.contains(t.id))
            names.insert(t.id, QString::fromStdString(t.name));
    }
    m_pTimeInputCtrl->SetTaskMap(names);
    m_pTimeCtrl->SetTaskMap(names);
    OnDataChange();
    m_bModified = false;
}

void QTVPlanFixedTimeDlg::LoadPlan(const QString& name, const std::list<TVWallPlanItem>& items)
{
    if (name.isEmpty())
        return;
    m_nMode = 1;
    editPlanName->SetElidedText(name, true);
    editPlanName->setEnabled(false);
    TimeSectionList sections;
    for (const TVWallPlanItem& item : items) {
        sections.append({item.beginTime, item.endTime, item.taskId});
        if (item.beginTime == 0 && item.endTime == 0) {
            m_chLeaveTask->setChecked(true);
            m_cmbTask->setEnabled(true);
            m_cmbTask->setCurrentIndex(m_cmbTask->findData(item.taskId));
        }
    }
    m_pTimeInputCtrl->SetTimeSections(sections);
    OnDataChange();
    m_bModified = false;
}

void QTVPlanFixedTimeDlg::OnChLeaveTaskClick()
{
    m_cmbTask->setEnabled(m_chLeaveTask->isChecked());
    m_bModified = true;
}

void QTVPlanFixedTimeDlg::OnDataChange()
{
    m_pTimeCtrl->ClearSections();
    TimeSectionList sections;
    m_pTimeInputCtrl->GetTimeSections(sections, false);
    m_pTimeCtrl->SetRowSections(0, sections);
    m_bModified = true;
}

void QTVPlanFixedTimeDlg::OnTimeBarHover(int taskId, QPoint pos)
{
    if (!m_pComponent)
        return;
    if (taskId == -1) {
        m_pTimeCtrl->ShowHoverWidget(false, 0, 0, nullptr, false);
        return;
    }
    QString name;
    for (const TVWallTaskRef& t : m_tasks)
        if (t.id == taskId) {
            name = QString::fromStdString(t.name);
            break;
        }
    TVWallScreenMap screens;
    TVWallScreenWndMap layout;
    m_pComponent->GetWallScreens(&screens);
    m_pComponent->GetTaskWndLayout(taskId, &layout);
    auto* thumb = qobject_cast<QScreenThumbnail*>(m_pTimeCtrl->GetHoverThumb());
    const bool add = !thumb;
    if (add)
        thumb = new QScreenThumbnail(m_pTimeCtrl->GetHoverThumbView(), 3, 140, 120);
    thumb->SetScreenInfo(taskId, QString(), name);
    thumb->SetScreenLayout(screens, layout);
    const QPoint at = m_pTimeCtrl->mapToParent(pos);
    m_pTimeCtrl->ShowHoverWidget(true, at.x(), m_pTimeCtrl->y() - thumb->height(), thumb, add);
}

void QTVPlanFixedTimeDlg::OnBtnSaveClick()
{
    if (!m_pTimeInputCtrl->CheckTimeSections())
        return;
    const QString name = editPlanName->GetFullText();
    TimeSectionList sections;
    m_pTimeCtrl->GetRowSections(sections, 0);
    std::list<TVWallPlanItem> items;
    for (const TimeSection& s : sections)
        if (s.begin < s.end)
            items.push_back({s.taskId, s.begin, s.end, 0});
    if (m_chLeaveTask->isChecked())
        items.push_back({m_cmbTask->currentData().toInt(), 0, 0, 0});
    if (!SavePlan(name, sections.isEmpty(), items, 0))
        return;
    emit sgnFixedTimeSave(m_nMode, 1, name);
    m_bModified = false;
}

void QTVPlanFixedTimeDlg::OnBtnCancelClick()
{
    if (!MayGiveUp())
        return;
    emit sgnFixedTimeCancel(1);
}

} // namespace Wyn
