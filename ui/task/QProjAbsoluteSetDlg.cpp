#include "ui/task/QProjAbsoluteSetDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/QAbsoluteTimeCtrl.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QThumbWidget.h"
#include "ui/common/QTimeInputDlg.h"
#include "ui/task/ProjNameRules.h"
#include "ui/task/QProjRelativeSetThumb.h"

namespace Wyn {

namespace {
// The name rules' refusals, which Save shows translated in this dialog's context.
[[maybe_unused]] const char* const kNameRefusals[] = {
    QT_TRANSLATE_NOOP("Wyn::QProjAbsoluteSetDlg", "Be sure that the projName is not empty."),
    QT_TRANSLATE_NOOP("Wyn::QProjAbsoluteSetDlg", "Be sure that the projName is not include space."),
    QT_TRANSLATE_NOOP("Wyn::QProjAbsoluteSetDlg", "Be sure that the projName is not include \\%\"&<>'"),
    QT_TRANSLATE_NOOP("Wyn::QProjAbsoluteSetDlg", "Be sure that the length of projName is not more than 20"),
    QT_TRANSLATE_NOOP("Wyn::QProjAbsoluteSetDlg", "The projName has used, please use other name!"),
};
} // namespace

QProjAbsoluteSetDlg::QProjAbsoluteSetDlg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QProjAbsoluteSetDlg"));
    setWindowTitle(tr("QProjAbsoluteSetDlg"));
    resize(663, 576);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(11, 11, 11, 11);
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("horizontalWidget"));
    header->setMinimumHeight(45);
    auto* horizontalLayout = new QHBoxLayout(header);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    auto* icon = new QLabel(header);
    icon->setObjectName(QStringLiteral("labIcon"));
    icon->setFixedSize(24, 24);
    auto* label = new QLabel(tr("ProName"), header);
    label->setObjectName(QStringLiteral("label"));
    label->setMinimumSize(80, 25);
    m_editPrjName = new QLineEdit(header);
    m_editPrjName->setObjectName(QStringLiteral("m_editPrjName"));
    m_editPrjName->setFixedWidth(129);
    m_editPrjName->setMaximumHeight(20);
    horizontalLayout->addWidget(icon);
    horizontalLayout->addWidget(label);
    horizontalLayout->addWidget(m_editPrjName);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(header);
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("wgtContainer"));
    auto* verticalLayout_2 = new QVBoxLayout(body);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(100);
    m_pTimeInputCtrl = new QTimeInputDlg(body);
    m_pTimeInputCtrl->setObjectName(QStringLiteral("m_pTimeInputCtrl"));
    verticalLayout_2->addWidget(m_pTimeInputCtrl, 1);
    m_pAbsoluteTimeCtrl = new QAbsoluteTimeCtrl(body);
    m_pAbsoluteTimeCtrl->setObjectName(QStringLiteral("m_pAbsoluteTimeCtrl"));
    m_pAbsoluteTimeCtrl->SetRowCount(1, false);
    m_pAbsoluteTimeCtrl->SetColor(QColor(43, 50, 64));
    m_pAbsoluteTimeCtrl->SetBorderColor(QColor(60, 70, 86));
    m_pAbsoluteTimeCtrl->SetSectionColor(QColor(59, 130, 196));
    m_pAbsoluteTimeCtrl->setFixedHeight(80);
    verticalLayout_2->addWidget(m_pAbsoluteTimeCtrl);
    verticalLayout->addWidget(body, 1);
    auto* footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("horizontalWidget_2"));
    footer->setMinimumHeight(45);
    auto* horizontalLayout_2 = new QHBoxLayout(footer);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_chLeaveTask = new QCheckBox(tr("strat leave time"), footer);
    m_chLeaveTask->setObjectName(QStringLiteral("m_chLeaveTask"));
    m_cmbTask = new QComboBox(footer);
    m_cmbTask->setObjectName(QStringLiteral("m_cmbTask"));
    m_cmbTask->setFixedWidth(120);
    m_cmbTask->setEnabled(false);
    m_btnSave = new QPushButton(tr("Save"), footer);
    m_btnSave->setObjectName(QStringLiteral("m_btnSave"));
    m_btnSave->setFixedSize(75, 24);
    m_btnCancel = new QPushButton(tr("Cance"), footer);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_btnCancel->setFixedSize(75, 24);
    horizontalLayout_2->addWidget(m_chLeaveTask);
    horizontalLayout_2->addWidget(m_cmbTask);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_2->addWidget(m_btnSave);
    horizontalLayout_2->addWidget(m_btnCancel);
    verticalLayout->addWidget(footer);

    connect(m_btnSave, &QPushButton::clicked, this, &QProjAbsoluteSetDlg::OnBtnSaveClicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &QProjAbsoluteSetDlg::OnBtnCancelClicked);
    connect(m_pTimeInputCtrl, &QTimeInputDlg::sgnDataChange, this, &QProjAbsoluteSetDlg::OnDataChange);
    connect(m_chLeaveTask, &QCheckBox::clicked, this, &QProjAbsoluteSetDlg::OnChLeaveTaskClick);
    connect(m_pAbsoluteTimeCtrl, &QAbsoluteTimeCtrl::sgnMouseHover, this, &QProjAbsoluteSetDlg::OnTimeBarHover);
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QTaskCtrl/") + objectName() + QStringLiteral(".qss"),
                                  sheet))
        setStyleSheet(sheet);
}

void QProjAbsoluteSetDlg::SetTaskComponent(ITaskComponent* task)
{
    if (!task)
        return;
    m_pTask = task;
    ReloadTaskMap();
    SetTaskMap(m_tasks);
}

void QProjAbsoluteSetDlg::UnInit()
{
    m_pTask = nullptr;
}

int QProjAbsoluteSetDlg::SetOnline(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_editPrjName, m_pAbsoluteTimeCtrl, m_chLeaveTask, m_cmbTask,
                                                      m_btnSave, m_btnCancel})
        w->setEnabled(on);
    return 0;
}

void QProjAbsoluteSetDlg::Reset()
{
    m_editPrjName->clear();
    m_chLeaveTask->setChecked(false);
    m_cmbTask->setEnabled(false);
    m_pAbsoluteTimeCtrl->ClearSections();
    m_pTimeInputCtrl->ClearTimeSections();
}

void QProjAbsoluteSetDlg::ReloadTaskMap()
{
    m_tasks.clear();
    if (m_pTask)
        m_pTask->GetTaskList(m_tasks);
}

void QProjAbsoluteSetDlg::SetTaskMap(const std::map<int, std::string>&)
{
    if (!m_pTask)
        return;
    // The component's list wins over the caller's.
    ReloadTaskMap();
    m_cmbTask->clear();
    QMap<int, QString> names;
    for (auto& t : m_tasks) {
        m_cmbTask->addItem(QString::fromStdString(t.second), t.first);
        names.insert(t.first, QString::fromStdString(t.second));
    }
    m_pTimeInputCtrl->SetTaskMap(names);
    m_pAbsoluteTimeCtrl->SetTaskMap(names);
}

int QProjAbsoluteSetDlg::PrepareAdd()
{
    if (!m_pTask)
        return -1;
    ReloadTaskMap();
    if (m_tasks.empty()) {
        QCommon::ShowMessageBox(this, tr("no task in this Pro,please add task first."), QCommon::MsgOk);
        return -1;
    }
    m_mode = 0;
    m_editPrjName->setEnabled(true);
    return 0;
}

void QProjAbsoluteSetDlg::SetProject(const QString& name, const std::list<Proj_ITask_Info>& entries)
{
    if (name.isEmpty())
        return;
    m_mode = 1;
    m_editPrjName->setText(name);
    m_editPrjName->setEnabled(false);
    TimeSectionList sections;
    bool leaveSet = false;
    for (const Proj_ITask_Info& e : entries) {
        if (e.beginTime == 0 && e.endTime == 0) {
            if (leaveSet)
                continue;
            leaveSet = true;
            m_chLeaveTask->setChecked(true);
            m_cmbTask->setEnabled(true);
            const int item = m_cmbTask->findData(e.taskId);
            if (item >= 0)
                m_cmbTask->setCurrentIndex(item);
            continue;
        }
        TimeSection s;
        s.begin = e.beginTime;
        s.end = e.endTime;
        s.taskId = e.taskId;
        sections << s;
    }
    m_pTimeInputCtrl->SetTimeSections(sections);
    OnDataChange();
}

void QProjAbsoluteSetDlg::OnDataChange()
{
    m_pAbsoluteTimeCtrl->ClearSections();
    TimeSectionList sections;
    m_pTimeInputCtrl->GetTimeSections(sections, false);
    m_pAbsoluteTimeCtrl->SetRowSections(0, sections);
}

void QProjAbsoluteSetDlg::OnChLeaveTaskClick()
{
    m_cmbTask->setEnabled(m_chLeaveTask->isChecked());
}

void QProjAbsoluteSetDlg::OnBtnSaveClicked()
{
    if (!m_pTimeInputCtrl->CheckTimeSections())
        return;
    std::list<std::string> existing;
    if (m_pTask && m_mode == 0)
        m_pTask->GetProjList(existing);
    const QString refusal = ProjNameRules::CheckProjName(m_editPrjName->text(), m_mode == 0 && m_pTask, existing);
    if (!refusal.isEmpty()) {
        QCommon::ShowMessageBox(this, tr(refusal.toUtf8().constData()), QCommon::MsgOk);
        return;
    }
    TimeSectionList sections;
    m_pAbsoluteTimeCtrl->GetRowSections(sections, 0);
    if (!m_chLeaveTask->isChecked() && sections.isEmpty()) {
        QCommon::ShowMessageBox(this, tr("this proj has no task,please addin task item first."), QCommon::MsgOk);
        return;
    }
    std::list<Proj_ITask_Info> entries;
    for (const TimeSection& s : sections) {
        if (s.begin >= s.end)
            continue;
        Proj_ITask_Info e;
        e.taskId = s.taskId;
        e.beginTime = s.begin;
        e.endTime = s.end;
        entries.push_back(e);
    }
    if (m_chLeaveTask->isChecked()) {
        Proj_ITask_Info leave;
        leave.taskId = m_cmbTask->currentData().toInt();
        entries.push_back(leave);
    }
    const QByteArray name = m_editPrjName->text().toUtf8();
    if (m_pTask && m_mode == 0)
        m_pTask->AddProject(name.constData(), entries, 0);
    else if (m_pTask && m_mode == 1)
        m_pTask->ModifyProject(name.constData(), entries);
    hide();
    emit sgnShowTaskCtrl();
}

void QProjAbsoluteSetDlg::OnBtnCancelClicked()
{
    hide();
    emit sgnShowTaskCtrl();
}

void QProjAbsoluteSetDlg::OnTimeBarHover(int taskId, QPoint pos)
{
    if (!m_pTask)
        return;
    if (taskId == -1) {
        m_pAbsoluteTimeCtrl->ShowHoverWidget(false, 0, 0, nullptr, false);
        return;
    }
    const auto found = m_tasks.find(taskId);
    const QString name = found == m_tasks.end() ? QString() : QString::fromStdString(found->second);
    auto* thumb = qobject_cast<QProjRelativeSetThumb*>(m_pAbsoluteTimeCtrl->GetHoverThumbnail());
    const bool made = !thumb;
    if (made)
        thumb = new QProjRelativeSetThumb(m_pAbsoluteTimeCtrl->GetHoverContent(), 2, 140, 120);
    thumb->SetTaskName(name);
    Task_Info task;
    if (m_pTask->LoadTaskToInfoListEx(taskId, task) == 0)
        thumb->SetLayout(task.split, int(task.windows.size()));
    else
        thumb->SetLayout(SmartWnd_SplitInfo_t(), 0);
    const QPoint at = m_pAbsoluteTimeCtrl->mapTo(this, pos);
    m_pAbsoluteTimeCtrl->ShowHoverWidget(true, at.x(), m_pAbsoluteTimeCtrl->y() - thumb->height(), thumb, made);
}

} // namespace Wyn
