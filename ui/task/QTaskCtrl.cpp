#include "ui/task/QTaskCtrl.h"
#include "ui/task/PurgeTaskChannels.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/QThumbContainer.h"
#include "ui/common/QThumbWidget.h"
#include "ui/task/QProjAbsoluteSetDlg.h"
#include "ui/task/QProjRelativeSetDlg.h"

namespace Wyn {

namespace {
QWidget* StripPage(QTabWidget* tabs, const char* name, QPushButton** import, QPushButton** exportBtn,
                   QThumbContainer** strip, const char* importName, const char* exportName, const char* stripName)
{
    auto* page = new QWidget(tabs);
    page->setObjectName(QLatin1String(name));
    auto* v = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    *import = new QPushButton(QTaskCtrl::tr("import date"), page);
    (*import)->setObjectName(QLatin1String(importName));
    *exportBtn = new QPushButton(QTaskCtrl::tr("export date"), page);
    (*exportBtn)->setObjectName(QLatin1String(exportName));
    row->addWidget(*import);
    row->addSpacing(10);
    row->addWidget(*exportBtn);
    row->addStretch();
    v->addLayout(row);
    *strip = new QThumbContainer(page, 2);
    (*strip)->setObjectName(QLatin1String(stripName));
    v->addWidget(*strip, 1);
    return page;
}
} // namespace

QTaskCtrl::QTaskCtrl(QWidget* parent) : QWidget(parent)
{
    qRegisterMetaType<Wyn::Thumb_Event>("Wyn::Thumb_Event");
    qRegisterMetaType<Wyn::ThumbProj_Event>("Wyn::ThumbProj_Event");
    setObjectName(QStringLiteral("QTaskCtrl"));
    resize(731, 651);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("mainFrame"));
    v->addWidget(frame);
    auto* fv = new QVBoxLayout(frame);
    m_tabTaskAndProj = new QTabWidget(frame);
    m_tabTaskAndProj->setObjectName(QStringLiteral("m_tabTaskAndProj"));
    fv->addWidget(m_tabTaskAndProj);
    m_tabTaskAndProj->addTab(StripPage(m_tabTaskAndProj, "tab", &m_btnImport, &m_btnExport, &m_pThumbContainer,
                                       "m_btnImport", "m_btnExport", "m_pThumbContainer"),
                             QObject::tr("Task"));
    m_tabTaskAndProj->addTab(StripPage(m_tabTaskAndProj, "tab_2", &m_btnImportProj, &m_btnExportProj,
                                       &m_pThumbProjContainer, "m_btnImportProj", "m_btnExportProj",
                                       "m_pThumbProjContainer"),
                             QObject::tr("Proj"));
    for (QPushButton* b : {m_btnImport, m_btnExport, m_btnImportProj, m_btnExportProj})
        connect(b, &QPushButton::clicked, this, &QTaskCtrl::OnBtnClicked);
    connect(m_tabTaskAndProj, &QTabWidget::currentChanged, this, &QTaskCtrl::OnTabChanged);
    connect(this, &QTaskCtrl::sgnTaskNotify, this, &QTaskCtrl::OnTaskNotifyMessage, Qt::QueuedConnection);
    connect(this, &QTaskCtrl::sgnProjNotify, this, &QTaskCtrl::OnProjNotifyMessage, Qt::AutoConnection);
    for (QThumbContainer* strip : {m_pThumbContainer, m_pThumbProjContainer})
        strip->SetFirstThumbFixed(true);

    m_pAddTask = new QThumbCtrl(m_pThumbContainer->GetThumbWidget());
    m_pAddTask->SetMode(0);
    connect(m_pAddTask, &QThumbCtrl::sgnThumbEvent, this, &QTaskCtrl::OnHandleTaskThumbEvent);
    m_pThumbContainer->AddThumb(m_pAddTask);
    m_pAddProj = new QThumbProjCtrl(m_pThumbProjContainer->GetThumbWidget());
    m_pAddProj->SetMode(0);
    connect(m_pAddProj, &QThumbProjCtrl::sgnThumbEvent, this, &QTaskCtrl::OnHandleProjThumbEvent);
    m_pThumbProjContainer->AddThumb(m_pAddProj);

    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QTaskCtrl/") + objectName() + QStringLiteral(".qss"),
                                  sheet))
        setStyleSheet(sheet);
}

QTaskCtrl::~QTaskCtrl()
{
    m_listening.Reset();
    for (auto& r : m_records)
        delete r.second;
}

int QTaskCtrl::Init(ITaskComponent* task, IPtzComponent* ptz, IRealStreamComponent*, IRenderComponent*,
                    IClientInitComponent*, IDeviceInfoComponent* deviceInfo,
                    const std::vector<ITaskListener*>& playWindows)
{
    if (!task || !ptz || !deviceInfo)
        return -1;
    m_pTask = task;
    m_pPtz = ptz;
    m_pDeviceInfo = deviceInfo;
    m_listeners = playWindows;
    // Setting the listener again starts its run state afresh.
    if (!m_listening.Through(task))
        m_listening.Reset();
    if (task->SetListener(this) == 0 && !m_listening)
        m_listening = Subscription(task, [task, this] { task->DeleteListener(this); });
    if (m_pAbsolute)
        m_pAbsolute->SetTaskComponent(task);
    if (m_pRelative)
        m_pRelative->SetTaskComponent(task);
    // On a fresh page this only builds the lists; cards kept from an earlier
    // login (UnInit leaves them) are replaced, never doubled.
    ReloadLists();
    return 0;
}

void QTaskCtrl::UnInit()
{
    m_listening.Reset();
    m_pTask = nullptr;
    m_pPtz = nullptr;
    m_pDeviceInfo = nullptr;
    m_listeners.clear();
}

void QTaskCtrl::EnableCtrl(bool on)
{
    for (QPushButton* b : {m_btnImport, m_btnExport, m_btnImportProj, m_btnExportProj})
        b->setEnabled(on);
    m_pThumbContainer->SetThumbsEnabled(on);
    m_pThumbProjContainer->SetThumbsEnabled(on);
}

void QTaskCtrl::SetProjRelativeSetDlg(QProjRelativeSetDlg* dlg)
{
    if (dlg)
        m_pRelative = dlg;
}

void QTaskCtrl::SetProjAbsoluteSetDlg(QProjAbsoluteSetDlg* dlg)
{
    if (dlg)
        m_pAbsolute = dlg;
}

void QTaskCtrl::AddTaskWnd(ITaskListener* grid)
{
    if (grid)
        m_listeners.push_back(grid);
}

QThumbCtrl* QTaskCtrl::TaskCard(int taskId) const
{
    for (auto& r : m_records)
        if (r.second->taskId == taskId)
            return r.first;
    return nullptr;
}

QThumbProjCtrl* QTaskCtrl::ProjCard(const std::string& name) const
{
    for (int i = 1; i < m_pThumbProjContainer->GetThumbCount(); ++i) {
        auto* card = qobject_cast<QThumbProjCtrl*>(m_pThumbProjContainer->GetThumb(i));
        if (card && card->GetProjName() == name)
            return card;
    }
    return nullptr;
}

int QTaskCtrl::OnTaskNotify(int taskId, int type, void*, const char* projName)
{
    emit sgnTaskNotify(taskId, type, projName ? QString::fromUtf8(projName) : QString());
    return 0;
}

int QTaskCtrl::OnProjNotify(const char* projName, int type, void*)
{
    emit sgnProjNotify(projName ? QString::fromUtf8(projName) : QString(), type);
    return 0;
}

void QTaskCtrl::ReloadLists()
{
    if (!m_pTask)
        return;
    for (auto& r : m_records)
        delete r.second;
    m_records.clear();
    m_pThumbContainer->ClearThumbs(true);
    m_pTask->GetTaskList(m_taskIds);
    m_projNames.clear();
    m_pThumbProjContainer->ClearThumbs(true);
    std::list<std::string> names;
    m_pTask->GetProjList(names);
    m_projNames.assign(names.begin(), names.end());
    BuildLists();
}

void QTaskCtrl::BuildLists()
{
    if (!m_pTask)
        return;
    std::vector<int> running;
    m_pTask->GetRunningTaskList(running);
    // Each card goes directly after the add card: the highest id shows first.
    for (auto& t : m_taskIds) {
        QThumbCtrl* card = AddTaskCard(t.first);
        if (!card || !m_pPtz)
            continue;
        for (const Task_Wnd_Info& w : m_records[card]->windows)
            for (const Task_Chnl_Info& c : w.channels)
                m_pPtz->QueryAllPrePoint(c.channelId.c_str());
    }
    for (int id : running)
        for (int i = 1; i < m_pThumbContainer->GetThumbCount(); ++i) {
            auto* card = qobject_cast<QThumbCtrl*>(m_pThumbContainer->GetThumb(i));
            if (card && card->GetTaskId() == id)
                card->SetTaskState(true);
        }
    for (const std::string& name : m_projNames) {
        std::list<Proj_ITask_Info> steps;
        int mode = 0;
        m_pTask->LoadProjToInfoList(name.c_str(), steps, mode);
        AddProjCard(name, mode);
    }
    // A project running on a play window shows the task it has on screen now.
    for (ITaskListener* l : m_listeners) {
        const std::string name = m_pTask->GetRunningProjName(l);
        if (name.empty())
            continue;
        const int taskId = m_pTask->GetProjRunningTaskId(l, name);
        if (QThumbProjCtrl* card = ProjCard(name))
            card->SetProjState(true, taskId > 0 ? m_pTask->GetTaskName(taskId) : std::string());
    }
}

// The engine's task with the channels that left the organisation taken out.
bool QTaskCtrl::LoadTaskRecord(int taskId, Task_Info& info)
{
    Task_Info fresh;
    if (m_pTask->LoadTaskToInfoListEx(taskId, fresh) != 0)
        return false;
    info.taskId = taskId;
    info.name = m_pTask->GetTaskName(taskId);
    info.desp = m_pTask->GetTaskDesp(taskId);
    info.windows = fresh.windows;
    PurgeTaskChannels(m_pDeviceInfo, info.windows);
    info.split = fresh.split;
    return true;
}

QThumbCtrl* QTaskCtrl::AddTaskCard(int taskId)
{
    auto* info = new Task_Info;
    if (!LoadTaskRecord(taskId, *info)) {
        delete info;
        return nullptr;
    }
    auto* card = new QThumbCtrl(m_pThumbContainer->GetThumbWidget());
    connect(card, &QThumbCtrl::sgnThumbDragEvent, m_pThumbContainer, &QThumbContainer::onHandleDrag);
    connect(card, &QThumbCtrl::sgnThumbEvent, this, &QTaskCtrl::OnHandleTaskThumbEvent);
    card->SetTaskInfo(info);
    card->SetMode(1);
    // With its first card fixed the strip puts a new card right behind the add card.
    m_pThumbContainer->AddThumb(card);
    m_records[card] = info;
    return card;
}

QThumbProjCtrl* QTaskCtrl::AddProjCard(const std::string& name, int mode)
{
    auto* card = new QThumbProjCtrl(m_pThumbProjContainer->GetThumbWidget());
    card->SetMode(1);
    card->SetProjName(QString::fromStdString(name));
    card->SetProjType(mode);
    connect(card, &QThumbProjCtrl::sgnThumbEvent, this, &QTaskCtrl::OnHandleProjThumbEvent);
    connect(card, &QThumbProjCtrl::sgnThumbDragEvent, m_pThumbProjContainer, &QThumbContainer::onHandleDrag);
    m_pThumbProjContainer->AddThumb(card);
    return card;
}

void QTaskCtrl::SaveTaskFile()
{
    if (m_pTask)
        m_pTask->SaveTaskToServer();
}

void QTaskCtrl::ReloadTaskFile()
{
    if (m_pTask)
        m_pTask->ReloadTask();
}

void QTaskCtrl::OnTaskNotifyMessage(int taskId, int type, QString projName)
{
    if (!m_pTask)
        return;
    switch (type) {
    case TASK_NOTIFY_ADDED:
        m_pTask->GetTaskList(m_taskIds);
        if (!TaskCard(taskId))
            AddTaskCard(taskId);
        SaveTaskFile();
        return;
    case TASK_NOTIFY_MODIFIED: {
        Task_Info fresh;
        if (LoadTaskRecord(taskId, fresh)) {
            QThumbCtrl* card = TaskCard(taskId);
            if (!card)
                return;
            Task_Info* info = m_records[card];
            *info = fresh;
            card->SetTaskInfo(info);
            card->SetMode(1);
        }
        SaveTaskFile();
        return;
    }
    case TASK_NOTIFY_DELETED: SaveTaskFile(); return;
    case TASK_NOTIFY_IMPORTED:
        if (taskId != 0) {
            QCommon::ShowMessageBox(this, m_taskTab ? tr("Import task failed!") : tr("Import Pro failed!"),
                                    QCommon::MsgOk);
            ReloadTaskFile();
            return;
        }
        ReloadLists();
        QCommon::ShowMessageBox(this, m_taskTab ? tr("Import task success!") : tr("Import Proj success!"),
                                QCommon::MsgOk);
        SaveTaskFile();
        return;
    case TASK_NOTIFY_STARTED:
        if (projName.isEmpty()) {
            if (QThumbCtrl* card = TaskCard(taskId))
                card->SetTaskState(true);
        } else {
            SetRunningProjTask(projName.toUtf8().toStdString(), m_pTask->GetTaskName(taskId));
        }
        if (!isVisible())
            emit ChangeShowWnd(-2);
        return;
    case TASK_NOTIFY_STOPPED:
        if (projName.isEmpty()) {
            QThumbCtrl* card = TaskCard(taskId);
            const bool stillRuns = std::any_of(m_listeners.begin(), m_listeners.end(), [&](ITaskListener* l) {
                return m_pTask->GetRunningTaskId(l) == taskId;
            });
            if (card && !stillRuns)
                card->SetTaskState(false);
        } else {
            // Between two of its tasks the project still runs.
            SetRunningProjTask(projName.toUtf8().toStdString(), std::string());
        }
        return;
    case TASK_NOTIFY_FILE_RECEIVED:
        if (taskId == 0)
            ReloadLists();
        return;
    default: return;
    }
}

void QTaskCtrl::OnProjNotifyMessage(QString projName, int type)
{
    if (!m_pTask)
        return;
    const std::string name = projName.toUtf8().toStdString();
    switch (type) {
    case PROJ_NOTIFY_ADDED: {
        std::list<Proj_ITask_Info> steps;
        int mode = 0;
        m_pTask->LoadProjToInfoList(name.c_str(), steps, mode);
        m_projNames.push_back(name);
        AddProjCard(name, mode);
        SaveTaskFile();
        return;
    }
    case PROJ_NOTIFY_MODIFIED:
    case PROJ_NOTIFY_DELETED: SaveTaskFile(); return;
    case PROJ_NOTIFY_STARTED:
        if (QThumbProjCtrl* card = ProjCard(name))
            card->SetProjState(true, std::string());
        if (!isVisible())
            emit ChangeShowWnd(-2);
        return;
    case PROJ_NOTIFY_STOPPED:
        if (QThumbProjCtrl* card = ProjCard(name))
            card->SetProjState(false, std::string());
        return;
    default: return;
    }
}

void QTaskCtrl::OnHandleTaskThumbEvent(QWidget* thumb, Wyn::Thumb_Event event, QString text)
{
    if (!m_pTask)
        return;
    const int index = m_pThumbContainer->GetThumbIndex(thumb);
    switch (event) {
    case THUMB_ADD: OnAddTaskThumb(thumb); return;
    case THUMB_RENAME: RenameTask(index, text); return;
    case THUMB_OPEN: StartStopTask(index, true); return;
    case THUMB_CLOSE: StartStopTask(index, false); return;
    case THUMB_EDIT: EditTask(index); return;
    case THUMB_DELETE: DeleteTaskThumb(index); return;
    default: return;
    }
}

void QTaskCtrl::OnHandleProjThumbEvent(QWidget* thumb, Wyn::ThumbProj_Event event, QString)
{
    if (!m_pTask)
        return;
    const int index = m_pThumbProjContainer->GetThumbIndex(thumb);
    if (index < 0)
        return;
    switch (event) {
    case THUMBPROJ_NEW_ABSOLUTE: NewProj(1); return;
    case THUMBPROJ_NEW_RELATIVE: NewProj(2); return;
    case THUMBPROJ_OPEN: StartStopProj(index, true); return;
    case THUMBPROJ_CLOSE: StartStopProj(index, false); return;
    case THUMBPROJ_EDIT: EditProj(index); return;
    case THUMBPROJ_DELETE: DeleteProjThumb(index); return;
    default: return;
    }
}

void QTaskCtrl::OnAddTaskThumb(QWidget* thumb)
{
    if (m_pTask && thumb == m_pAddTask)
        emit ChangeShowWnd(-1);
}

void QTaskCtrl::SetRunningProjTask(const std::string& projName, const std::string& taskName)
{
    for (ITaskListener* l : m_listeners) {
        if (m_pTask->GetRunningProjName(l) != projName)
            continue;
        for (int i = 1; i < m_pThumbProjContainer->GetThumbCount(); ++i) {
            auto* card = qobject_cast<QThumbProjCtrl*>(m_pThumbProjContainer->GetThumb(i));
            if (card && card->GetProjName() == projName)
                card->SetProjState(true, taskName);
        }
        return;
    }
}

ITaskListener* QTaskCtrl::FreePlayWindow() const
{
    for (ITaskListener* l : m_listeners) {
        if (m_pTask->GetRunningProjName(l).empty() && m_pTask->GetRunningTaskId(l) < 1)
            return l;
    }
    return nullptr;
}

void QTaskCtrl::StartStopTask(int index, bool start)
{
    if (!m_pTask || index <= 0)
        return;
    auto* card = qobject_cast<QThumbCtrl*>(m_pThumbContainer->GetThumb(index));
    if (!card || card->GetTaskId() <= 0)
        return;
    const int id = card->GetTaskId();
    if (!start) {
        for (ITaskListener* l : m_listeners)
            if (m_pTask->GetRunningTaskId(l) == id)
                m_pTask->StopTask(l, nullptr);
        return;
    }
    ITaskListener* l = FreePlayWindow();
    if (!l) {
        QCommon::ShowMessageBox(this, tr("Task is running!"), QCommon::MsgOk);
        card->SetTaskState(false);
        return;
    }
    if (!m_pTask->GetRunningProjName(l).empty()) {
        QCommon::ShowMessageBox(this, tr("Proj is running!"), QCommon::MsgOk);
        card->SetTaskState(false);
        return;
    }
    m_pTask->StartTask(id, l, nullptr);
}

void QTaskCtrl::StartStopProj(int index, bool start)
{
    if (!m_pTask || index <= 0)
        return;
    auto* card = qobject_cast<QThumbProjCtrl*>(m_pThumbProjContainer->GetThumb(index));
    if (!card || card->GetProjName().empty())
        return;
    const std::string name = card->GetProjName();
    if (!start) {
        for (ITaskListener* l : m_listeners) {
            if (m_pTask->GetRunningProjName(l) == name) {
                m_pTask->StopProj(l);
                card->SetProjState(false, std::string());
            }
        }
        return;
    }
    std::list<Proj_ITask_Info> steps;
    int mode = 0;
    m_pTask->LoadProjToInfoList(name.c_str(), steps, mode);
    if (steps.empty()) {
        QCommon::ShowMessageBox(this,
                                tr("Proj %1 has been deleted all tasks already, than cannot start this proj.")
                                    .arg(QString::fromStdString(name)),
                                QCommon::MsgOk);
        card->SetProjState(false, std::string());
        return;
    }
    ITaskListener* l = FreePlayWindow();
    if (!l) {
        QCommon::ShowMessageBox(this, tr("Proj is running!"), QCommon::MsgOk);
        card->SetProjState(false, std::string());
        return;
    }
    if (m_pTask->GetRunningTaskId(l) >= 1) {
        QCommon::ShowMessageBox(this, tr("Task is running!"), QCommon::MsgOk);
        card->SetProjState(false, std::string());
        return;
    }
    m_pTask->StartProj(name, l);
    card->SetProjState(true, std::string());
}

QString QTaskCtrl::ProjectsUsing(int taskId, const std::list<std::string>& names)
{
    QStringList kept;
    for (const std::string& name : names) {
        std::list<Proj_ITask_Info> steps;
        int mode = 0;
        m_pTask->LoadProjToInfoList(name.c_str(), steps, mode);
        if (std::any_of(steps.begin(), steps.end(), [taskId](const Proj_ITask_Info& s) { return s.taskId == taskId; }))
            kept << QString::fromUtf8(name.c_str());
    }
    return kept.join(QLatin1Char(','));
}

bool QTaskCtrl::CheckTaskRunning(int taskId, int mode)
{
    std::vector<int> running;
    m_pTask->GetRunningTaskList(running);
    if (std::find(running.begin(), running.end(), taskId) != running.end()) {
        QCommon::ShowMessageBox(this, tr("task is executing!"), QCommon::MsgOk);
        return true;
    }
    std::list<std::string> projects;
    m_pTask->GetRunningProjList(projects);
    const QString names = ProjectsUsing(taskId, projects);
    if (names.isEmpty())
        return false;
    QCommon::ShowMessageBox(
        this,
        (mode == 1 ? tr("STR_RUNNING_PRJ_ARG_INCLUDE_TASKID_UNMODIFY") : tr("STR_RUNNING_PRJ_ARG_INCLUDE_TASKID_UNDEL"))
            .arg(names),
        QCommon::MsgOk);
    return true;
}

bool QTaskCtrl::CheckTaskInProj(int taskId)
{
    std::list<std::string> projects;
    m_pTask->GetProjList(projects);
    const QString names = ProjectsUsing(taskId, projects);
    if (names.isEmpty())
        return false;
    QCommon::ShowMessageBox(this, tr("STR_PRJ_ARG_INCLUDE_TASKID_UNDEL").arg(names), QCommon::MsgOk);
    return true;
}

void QTaskCtrl::EditTask(int index)
{
    if (!m_pTask || index <= 0)
        return;
    auto* card = qobject_cast<QThumbCtrl*>(m_pThumbContainer->GetThumb(index));
    if (!card || CheckTaskRunning(card->GetTaskId(), 1))
        return;
    emit ChangeShowWnd(card->GetTaskId());
}

void QTaskCtrl::RenameTask(int index, const QString& name)
{
    if (!m_pTask || index <= 0)
        return;
    auto* card = qobject_cast<QThumbCtrl*>(m_pThumbContainer->GetThumb(index));
    if (!card || card->GetTaskId() <= 0 || card->GetWndCount() < 0)
        return;
    std::map<int, std::string> tasks;
    m_pTask->GetTaskList(tasks);
    for (auto& t : tasks) {
        if (t.first != card->GetTaskId() && QString::fromStdString(t.second) == name) {
            QCommon::ShowMessageBox(this, QObject::tr("task cannot be renamed!"), QCommon::MsgOk);
            return;
        }
    }
    if (CheckTaskRunning(card->GetTaskId(), 1))
        return;
    Task_Info record;
    record.split = card->GetSplitInfo();
    record.windows = card->GetWndList();
    const std::string desp = card->GetTaskDescription();
    const int result =
        m_pTask->ModifyTaskEx(card->GetTaskId(), name.toUtf8().constData(), card->GetWndCount(), desp.c_str(), record);
    if (result == 0)
        QCommon::ShowMessageBox(this, tr("save success!"), QCommon::MsgOk);
}

void QTaskCtrl::DeleteTaskThumb(int index)
{
    if (!m_pTask || index <= 0)
        return;
    auto* card = qobject_cast<QThumbCtrl*>(m_pThumbContainer->GetThumb(index));
    if (!card || card->GetTaskId() <= 0)
        return;
    const int id = card->GetTaskId();
    if (CheckTaskRunning(id, 2) || CheckTaskInProj(id))
        return;
    if (QCommon::ShowMessageBox(this, tr("If delete the task?"), QCommon::MsgOkCancel) != QCommon::AnswerOk)
        return;
    if (m_pTask->DeleteTask(id) != 0)
        return;
    Task_Info* info = m_records[card];
    m_records.erase(card);
    m_pThumbContainer->RemoveThumb(card);
    delete info;
}

void QTaskCtrl::NewProj(int kind)
{
    if (!m_pTask)
        return;
    if (kind == 1 && m_pAbsolute) {
        m_pAbsolute->Reset();
        std::map<int, std::string> tasks;
        m_pTask->GetTaskList(tasks);
        m_pAbsolute->SetTaskMap(tasks);
        if (m_pAbsolute->PrepareNewProj() >= 0)
            emit sgnChangeProjWnd(0);
    } else if (kind == 2 && m_pRelative) {
        if (m_pRelative->PrepareNewProj() >= 0)
            emit sgnChangeProjWnd(1);
    }
}

void QTaskCtrl::EditProj(int index)
{
    if (!m_pTask || index <= 0)
        return;
    auto* card = qobject_cast<QThumbProjCtrl*>(m_pThumbProjContainer->GetThumb(index));
    if (!card || card->GetProjName().empty())
        return;
    const std::string name = card->GetProjName();
    std::list<std::string> running;
    m_pTask->GetRunningProjList(running);
    if (std::find(running.begin(), running.end(), name) != running.end()) {
        QCommon::ShowMessageBox(this, tr("the project is executing!"), QCommon::MsgOk);
        return;
    }
    std::list<Proj_ITask_Info> steps;
    int mode = card->ProjType();
    m_pTask->LoadProjToInfoList(name.c_str(), steps, mode);
    if (mode == 0 && m_pAbsolute) {
        m_pAbsolute->Reset();
        std::map<int, std::string> tasks;
        m_pTask->GetTaskList(tasks);
        m_pAbsolute->SetTaskMap(tasks);
        m_pAbsolute->LoadProj(QString::fromStdString(name), steps);
    } else if (mode == 1 && m_pRelative) {
        // A refusal (no task left) has been told; the editor stays hidden.
        if (m_pRelative->LoadProj(QString::fromStdString(name), steps) != 0)
            return;
    } else {
        return;
    }
    emit sgnChangeProjWnd(mode);
}

void QTaskCtrl::DeleteProjThumb(int index)
{
    if (!m_pTask || index <= 0)
        return;
    auto* card = qobject_cast<QThumbProjCtrl*>(m_pThumbProjContainer->GetThumb(index));
    if (!card || card->GetProjName().empty())
        return;
    const std::string name = card->GetProjName();
    std::list<std::string> running;
    m_pTask->GetRunningProjList(running);
    if (std::find(running.begin(), running.end(), name) != running.end()) {
        QCommon::ShowMessageBox(this, QObject::tr("proj is executing!"), QCommon::MsgOk);
        return;
    }
    if (QCommon::ShowMessageBox(this, tr("If delete the project?"), QCommon::MsgOkCancel) != QCommon::AnswerOk)
        return;
    if (m_pTask->DelProject(name.c_str()) == 0) {
        m_projNames.erase(std::remove(m_projNames.begin(), m_projNames.end(), name), m_projNames.end());
        m_pThumbProjContainer->RemoveThumb(card);
    }
}

void QTaskCtrl::ImportFile(const QString& path, bool projTab)
{
    if (!m_pTask || path.isEmpty())
        return;
    m_taskTab = !projTab;
    m_pTask->ImportTask(path.toLocal8Bit().constData());
}

void QTaskCtrl::ExportFile(const QString& path)
{
    if (!m_pTask || path.isEmpty())
        return;
    if (m_pTask->ExportTask(path.toLocal8Bit().constData()) == 0)
        ShowNotice(tr("Export success"), true);
    else
        ShowNotice(tr("Export failed"));
}

void QTaskCtrl::OnBtnClicked()
{
    if (!m_pTask)
        return;
    QObject* from = sender();
    if (from == m_btnImport || from == m_btnImportProj) {
        std::vector<int> running;
        m_pTask->GetRunningTaskList(running);
        if (!running.empty()) {
            QCommon::ShowMessageBox(this, tr("task is executing!"), QCommon::MsgOk);
            return;
        }
        std::list<std::string> projects;
        m_pTask->GetRunningProjList(projects);
        if (!projects.empty()) {
            QCommon::ShowMessageBox(this, tr("proj is executing!"), QCommon::MsgOk);
            return;
        }
        const QString question = from == m_btnImport
                                     ? tr("import task will make the current task be deleted ,are you  sure?")
                                     : tr("import Proj will make the current Proj be deleted ,are you  sure?");
        if (m_pThumbContainer->GetThumbCount() > 0 &&
            QCommon::ShowMessageBox(this, question, QCommon::MsgOkCancel) != QCommon::AnswerOk)
            return;
        const QString path =
            QFileDialog::getOpenFileName(this, tr("Select a task file"), QString(), tr("XML files (*.xml)"));
        ImportFile(path, from == m_btnImportProj);
    } else if (from == m_btnExport || from == m_btnExportProj) {
        ExportFile(QFileDialog::getSaveFileName(this, tr("Save as..."), QString(), tr("XML files (*.xml)")));
    }
}

void QTaskCtrl::OnTabChanged(int index)
{
    if (index == 0)
        m_taskTab = true;
    else if (index == 1)
        m_taskTab = false;
}

void QTaskCtrl::ShowNotice(const QString& text, bool success)
{
    if (!m_pNotify)
        m_pNotify = new QNotifyDlg(this);
    m_pNotify->ShowNotify(text, success ? QNotifyDlg::NoticeInformation : QNotifyDlg::NoticeWarning);
    m_pNotify->show();
}

} // namespace Wyn
