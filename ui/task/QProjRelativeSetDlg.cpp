#include "ui/task/QProjRelativeSetDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>

#include "qbx/DPrintLog.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QThumbContainer.h"
#include "ui/common/QThumbWidget.h"
#include "ui/task/ProjNameRules.h"

namespace Wyn {

namespace {
const int kMaxMinutes = 1440;
// The name rules' refusals, which Save shows translated in this dialog's context.
[[maybe_unused]] const char* const kNameRefusals[] = {
    QT_TRANSLATE_NOOP("Wyn::QProjRelativeSetDlg", "Be sure that the projName is not empty."),
    QT_TRANSLATE_NOOP("Wyn::QProjRelativeSetDlg", "Be sure that the projName is not include space."),
    QT_TRANSLATE_NOOP("Wyn::QProjRelativeSetDlg", "Be sure that the projName is not include \\%\"&<>'"),
    QT_TRANSLATE_NOOP("Wyn::QProjRelativeSetDlg", "Be sure that the length of projName is not more than 20"),
    QT_TRANSLATE_NOOP("Wyn::QProjRelativeSetDlg", "The projName has used, please use other name!"),
};
} // namespace

QProjRelativeSetDlg::QProjRelativeSetDlg(QWidget* parent) : QWidget(parent)
{
    qRegisterMetaType<Wyn::RelativeSetThumb_Event>("Wyn::RelativeSetThumb_Event");
    setObjectName(QStringLiteral("QProjRelativeSetDlg"));
    setWindowTitle(tr("QProjRelativeSetDlg"));
    resize(780, 439);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(11, 11, 11, 11);
    auto* head = new QWidget(this);
    head->setObjectName(QStringLiteral("wgtHead"));
    head->setFixedHeight(32);
    auto* horizontalLayout = new QHBoxLayout(head);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    auto icon = [head](const char* name) {
        auto* l = new QLabel(head);
        l->setObjectName(QLatin1String(name));
        l->setFixedSize(24, 24);
        return l;
    };
    auto* type = new QLabel(head);
    type->setObjectName(QStringLiteral("m_labelType"));
    horizontalLayout->addWidget(type);
    horizontalLayout->addWidget(icon("labIcon"));
    auto* nameLabel = new QLabel(tr("proj name"), head);
    nameLabel->setObjectName(QStringLiteral("label_3"));
    horizontalLayout->addWidget(nameLabel);
    m_lineEditProjName = new QLineEdit(head);
    m_lineEditProjName->setObjectName(QStringLiteral("m_lineEditProjName"));
    m_lineEditProjName->setFixedSize(129, 24);
    horizontalLayout->addWidget(m_lineEditProjName);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout->addWidget(icon("m_labelIcon"));
    m_comboBoxTaskList = new QComboBox(head);
    m_comboBoxTaskList->setObjectName(QStringLiteral("m_comboBoxTaskList"));
    m_comboBoxTaskList->setFixedWidth(120);
    horizontalLayout->addWidget(m_comboBoxTaskList);
    auto* minutesLabel = new QLabel(tr("Spin Time(min)"), head);
    minutesLabel->setObjectName(QStringLiteral("label"));
    horizontalLayout->addWidget(minutesLabel);
    m_lineEditSpinTime = new QLineEdit(head);
    m_lineEditSpinTime->setObjectName(QStringLiteral("m_lineEditSpinTime"));
    m_lineEditSpinTime->setFixedSize(40, 24);
    m_lineEditSpinTime->setValidator(new QIntValidator(1, kMaxMinutes, m_lineEditSpinTime));
    horizontalLayout->addWidget(m_lineEditSpinTime);
    auto* range = new QLabel(tr("%1-%2").arg(1).arg(kMaxMinutes), head);
    range->setObjectName(QStringLiteral("m_labelTimeRange"));
    horizontalLayout->addWidget(range);
    m_btnAdd = new QPushButton(tr("Add"), head);
    m_btnAdd->setObjectName(QStringLiteral("m_btnAdd"));
    m_btnAdd->setFixedHeight(23);
    horizontalLayout->addWidget(m_btnAdd);
    verticalLayout->addWidget(head);
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("wgtContainer"));
    auto* horizontalLayout_2 = new QHBoxLayout(body);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(11, 11, 11, 11);
    m_pThumbContainer = new QThumbContainer(body, 1);
    m_pThumbContainer->setObjectName(QStringLiteral("m_pThumbContainer"));
    m_pThumbContainer->SetFirstThumbFixed(false);
    m_pThumbContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    horizontalLayout_2->addWidget(m_pThumbContainer);
    verticalLayout->addWidget(body, 1);
    auto* footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("wgtBtn_2"));
    auto* wgtBtn = new QHBoxLayout(footer);
    wgtBtn->setObjectName(QStringLiteral("wgtBtn"));
    wgtBtn->setContentsMargins(0, 0, 0, 0);
    wgtBtn->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnSave = new QPushButton(tr("Save"), footer);
    m_btnSave->setObjectName(QStringLiteral("m_btnSave"));
    m_btnSave->setFixedHeight(23);
    m_btnCancel = new QPushButton(tr("Cancel"), footer);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_btnCancel->setFixedHeight(23);
    wgtBtn->addWidget(m_btnSave);
    wgtBtn->addWidget(m_btnCancel);
    verticalLayout->addWidget(footer);

    connect(m_btnAdd, &QPushButton::clicked, this, &QProjRelativeSetDlg::OnBtnAddClicked);
    connect(m_btnSave, &QPushButton::clicked, this, &QProjRelativeSetDlg::OnBtnSaveClicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &QProjRelativeSetDlg::OnBtnCancelClicked);
    connect(m_comboBoxTaskList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QProjRelativeSetDlg::OnComboSelChange);
    connect(m_pThumbContainer, &QThumbContainer::sgnDragFinish, this, &QProjRelativeSetDlg::OnDragItemFinish);
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QTaskCtrl/") + objectName() + QStringLiteral(".qss"),
                                  sheet))
        setStyleSheet(sheet);
}

int QProjRelativeSetDlg::SetTaskComponent(ITaskComponent* task)
{
    if (!task)
        return -1;
    m_pTask = task;
    ReloadTaskMap();
    return 0;
}

void QProjRelativeSetDlg::UnInit()
{
    m_pTask = nullptr;
}

int QProjRelativeSetDlg::SetOnline(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_lineEditProjName, m_comboBoxTaskList, m_lineEditSpinTime,
                                                      m_btnAdd, m_btnSave, m_btnCancel, m_pThumbContainer})
        w->setEnabled(on);
    return 0;
}

void QProjRelativeSetDlg::ReloadTaskMap()
{
    m_tasks.clear();
    if (m_pTask)
        m_pTask->GetTaskList(m_tasks);
}

void QProjRelativeSetDlg::ResetForm()
{
    if (!m_pTask)
        return;
    m_pThumbContainer->ClearThumbs(true);
    m_lineEditProjName->clear();
    ReloadTaskMap();
    m_entries.clear();
    m_comboBoxTaskList->clear();
    for (auto& t : m_tasks)
        m_comboBoxTaskList->addItem(QString::fromStdString(t.second), t.first);
    m_comboBoxTaskList->setCurrentIndex(0);
    m_comboBoxTaskList->setToolTip(m_comboBoxTaskList->currentText());
}

int QProjRelativeSetDlg::PrepareAdd()
{
    if (!m_pTask)
        return -1;
    m_projMode = 1;
    ReloadTaskMap();
    m_lineEditSpinTime->setText(QStringLiteral("10"));
    if (m_tasks.empty()) {
        QCommon::ShowMessageBox(this, tr("no task in this Pro,please add task first."), QCommon::MsgOk);
        return -1;
    }
    m_lineEditProjName->setReadOnly(false);
    m_dlgMode = 0;
    ResetForm();
    return 0;
}

int QProjRelativeSetDlg::SetProject(const QString& name, const std::list<Proj_ITask_Info>& entries, int mode)
{
    if (name.isEmpty())
        return -1;
    ResetForm();
    if (m_tasks.empty()) {
        QCommon::ShowMessageBox(this, tr("all the tasks has been deleted,please add task first."), QCommon::MsgOk);
        return -1;
    }
    m_dlgMode = 2;
    m_projMode = mode;
    m_lineEditProjName->setText(name);
    m_lineEditProjName->setReadOnly(true);
    m_lineEditSpinTime->setText(QStringLiteral("10"));
    if (mode == 1) {
        // Each stored step becomes the whole minutes its card shows.
        for (const Proj_ITask_Info& e : entries) {
            auto it = m_tasks.find(e.taskId);
            if (it != m_tasks.end())
                AddThumb(QString::fromStdString(it->second), e.runtime, e.taskId);
        }
    }
    return 0;
}

int QProjRelativeSetDlg::FindTaskId(const QString& name) const
{
    const std::string utf8 = name.toStdString();
    for (auto& t : m_tasks)
        if (t.second == utf8)
            return t.first;
    return -1;
}

bool QProjRelativeSetDlg::AddThumb(const QString& name, int seconds, int taskId)
{
    // An entry exists only with its card, so positions of both stay in step.
    if (!m_pTask || name.isEmpty() || taskId < 0)
        return false;
    auto* thumb = new QProjRelativeSetThumb(m_pThumbContainer->GetThumbWidget(), 1, 180, 168);
    // The card shows whole minutes within its range and the entry runs what it shows.
    // A negative run time is one stored above the signed range.
    const int minutes = seconds < 0 ? kMaxMinutes : qBound(1, seconds / 60, int(kMaxMinutes));
    thumb->SetInfo(name, minutes);
    Task_Info info;
    if (m_pTask->LoadTaskToInfoListEx(taskId, info) == 0)
        thumb->SetLayout(info.split, int(info.windows.size()));
    connect(thumb, &QProjRelativeSetThumb::sgnThumbEvent, this, &QProjRelativeSetDlg::OnHandleThumbEvent);
    connect(thumb, &QProjRelativeSetThumb::sgnThumbDragEvent, m_pThumbContainer, &QThumbContainer::onHandleDrag);
    m_pThumbContainer->AddThumb(thumb);
    Proj_ITask_Info e;
    e.taskId = taskId;
    e.runtime = minutes * 60;
    m_entries.push_back(e);
    return true;
}

void QProjRelativeSetDlg::OnBtnAddClicked()
{
    const QString name = m_comboBoxTaskList->currentText();
    const int taskId = FindTaskId(name);
    bool ok = false;
    int minutes = m_lineEditSpinTime->text().toInt(&ok);
    if (!ok)
        minutes = 0;
    if (minutes < 1 || minutes > kMaxMinutes) {
        QCommon::ShowMessageBox(this, tr("The spin time should between 1 and %1 min").arg(kMaxMinutes), QCommon::MsgOk);
        return;
    }
    AddThumb(name, minutes * 60, taskId);
}

void QProjRelativeSetDlg::OnHandleThumbEvent(QWidget* pSrc, Wyn::RelativeSetThumb_Event event, QString strInfo)
{
    if (!pSrc || (event != RELATIVE_THUMB_DELETE && event != RELATIVE_THUMB_MINUTES) || !m_pTask)
        return;
    const int p = m_pThumbContainer->GetThumbIndex(pSrc);
    auto* thumb = qobject_cast<QProjRelativeSetThumb*>(pSrc);
    if (p < 0 || !thumb || thumb->GetTaskName().empty())
        return;
    const int taskId = FindTaskId(QString::fromStdString(thumb->GetTaskName()));
    if (event == RELATIVE_THUMB_DELETE) {
        if (QCommon::ShowMessageBox(this, tr("are you sure to the selected rows?"), QCommon::MsgOkCancel) !=
            QCommon::AnswerOk)
            return;
        if (p < int(m_entries.size()) && m_entries[p].taskId == taskId)
            m_entries.erase(m_entries.begin() + p);
        m_pThumbContainer->RemoveThumb(pSrc);
        return;
    }
    if (p < int(m_entries.size()) && m_entries[p].taskId == taskId)
        m_entries[p].runtime = strInfo.toInt() * 60;
}

void QProjRelativeSetDlg::OnDragItemFinish(int nSrcIndex, int nDstIndex)
{
    if (nSrcIndex < 0 || nDstIndex < 0 || nSrcIndex >= int(m_entries.size()) || nDstIndex >= int(m_entries.size()))
        return;
    auto* src = qobject_cast<QProjRelativeSetThumb*>(m_pThumbContainer->GetThumb(nSrcIndex));
    auto* dst = qobject_cast<QProjRelativeSetThumb*>(m_pThumbContainer->GetThumb(nDstIndex));
    if (!src || !dst)
        return;
    if (m_entries[nSrcIndex].taskId == FindTaskId(QString::fromStdString(dst->GetTaskName())) &&
        m_entries[nDstIndex].taskId == FindTaskId(QString::fromStdString(src->GetTaskName())))
        std::swap(m_entries[nSrcIndex], m_entries[nDstIndex]);
}

void QProjRelativeSetDlg::OnComboSelChange(int nSel)
{
    if (nSel >= 0)
        m_comboBoxTaskList->setToolTip(m_comboBoxTaskList->currentText());
}

bool QProjRelativeSetDlg::CheckInput()
{
    std::list<std::string> existing;
    if (m_pTask && m_dlgMode == 0)
        m_pTask->GetProjList(existing);
    const QString refusal =
        ProjNameRules::CheckProjName(m_lineEditProjName->text(), m_dlgMode == 0 && m_pTask, existing);
    if (!refusal.isEmpty()) {
        QCommon::ShowMessageBox(this, tr(refusal.toUtf8().constData()), QCommon::MsgOk);
        return false;
    }
    if (m_projMode == 1 && m_pThumbContainer->GetThumbCount() == 0) {
        QCommon::ShowMessageBox(this, tr("this proj has no task,please addin task item first."), QCommon::MsgOk);
        return false;
    }
    return true;
}

void QProjRelativeSetDlg::OnBtnSaveClicked()
{
    if (!CheckInput())
        return;
    std::map<int, std::string> tasks;
    if (m_pTask)
        m_pTask->GetTaskList(tasks);
    std::list<Proj_ITask_Info> entries;
    for (const Proj_ITask_Info& e : m_entries) {
        // A task deleted while the dialog was open is no step of the project.
        if (!tasks.count(e.taskId)) {
            QBX_ERROR("QProjRelativeSetDlg", "project step of deleted task %d left out", e.taskId);
            continue;
        }
        Proj_ITask_Info out;
        out.taskId = e.taskId;
        out.runtime = e.runtime;
        entries.push_back(out);
    }
    const QByteArray name = m_lineEditProjName->text().toUtf8();
    if (m_pTask && m_dlgMode == 0)
        m_pTask->AddProject(name.constData(), entries, 1);
    else if (m_pTask && m_dlgMode == 2)
        m_pTask->ModifyProject(name.constData(), entries);
    hide();
    emit sgnShowTaskCtrl();
}

void QProjRelativeSetDlg::OnBtnCancelClicked()
{
    hide();
    emit sgnShowTaskCtrl();
}

} // namespace Wyn
