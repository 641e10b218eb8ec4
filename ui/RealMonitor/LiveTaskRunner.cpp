#include "ui/RealMonitor/LiveTaskRunner.h"

#include <QCoreApplication>

#include "components/Task/ITaskComponent.h"
#include "components/Task/ITaskListener.h"

namespace Wyn {

void LiveTaskRunner::Attach(ITaskComponent* task, ITaskListener* listener)
{
    m_pTask = task;
    m_pListener = listener;
}

void LiveTaskRunner::Detach()
{
    m_pTask = nullptr;
    m_pListener = nullptr;
}

int LiveTaskRunner::StartTask(int id)
{
    if (!IsReady())
        return -1;
    m_pTask->StartTask(id, m_pListener, nullptr);
    taskId = id;
    taskState = RUN_TASK;
    return 0;
}

bool LiveTaskRunner::Pause(bool on)
{
    return setPauseMarks && setPauseMarks(on);
}

int LiveTaskRunner::PauseTask()
{
    if (!IsReady() || !Pause(true))
        return -1;
    m_pTask->PauseTask(m_pListener);
    return 0;
}

int LiveTaskRunner::ResumeTask()
{
    if (!IsReady() || !Pause(false))
        return -1;
    m_pTask->ResumeTask(m_pListener);
    return 0;
}

int LiveTaskRunner::StopTask()
{
    if (!IsReady())
        return -1;
    m_pTask->StopTask(m_pListener, nullptr);
    if (onStopped)
        onStopped();
    taskState = RUN_NONE;
    return 0;
}

int LiveTaskRunner::StartProj(const QString& name)
{
    if (!IsReady())
        return -1;
    m_pTask->StartProj(name.toStdString(), m_pListener);
    taskState = RUN_PROJ;
    taskId = -1;
    return 0;
}

int LiveTaskRunner::PauseProj()
{
    if (!IsReady() || !Pause(true))
        return -1;
    m_pTask->PauseTaskOrProj(m_pListener);
    return 0;
}

int LiveTaskRunner::ResumeProj()
{
    if (!IsReady() || !Pause(false))
        return -1;
    m_pTask->ResumeTaskOrProj(m_pListener);
    return 0;
}

int LiveTaskRunner::StopProj()
{
    if (!IsReady())
        return -1;
    m_pTask->StopProj(m_pListener);
    if (onStopped)
        onStopped();
    taskState = RUN_NONE;
    return 0;
}

void LiveTaskRunner::SetTaskPaused(bool on)
{
    Pause(on);
}

bool LiveTaskRunner::IsTaskOrProjRunning() const
{
    return RunningTaskId() >= 0 || !RunningProjName().isEmpty();
}

int LiveTaskRunner::RunningTaskId() const
{
    return IsReady() ? m_pTask->GetRunningTaskId(m_pListener) : -1;
}

QString LiveTaskRunner::RunningProjName() const
{
    return IsReady() ? QString::fromStdString(m_pTask->GetRunningProjName(m_pListener)) : QString();
}

QString LiveTaskRunner::BlockingText() const
{
    if (RunningTaskId() > 0)
        return QCoreApplication::translate("QObject", "Task is running");
    if (!RunningProjName().isEmpty())
        return QCoreApplication::translate("QObject", "Proj is running");
    return QString();
}

bool LiveTaskRunner::IsOurs(void* userValue) const
{
    return m_pListener && userValue == static_cast<void*>(m_pListener);
}

bool LiveTaskRunner::TakeTaskNotice(int type, void* userValue, const QString& projName)
{
    if (!m_pListener)
        return false;
    const bool ownOnly = type == TASK_NOTIFY_STARTED || type == TASK_NOTIFY_STOPPED || type == TASK_NOTIFY_PAUSED ||
                         type == TASK_NOTIFY_RESUMED;
    if (ownOnly && !IsOurs(userValue))
        return false;
    if (!projName.isEmpty())
        return false;
    if (type == TASK_NOTIFY_STARTED)
        taskState = RUN_TASK;
    else if (type == TASK_NOTIFY_STOPPED)
        taskState = RUN_NONE;
    return true;
}

bool LiveTaskRunner::TakeProjNotice(int type, void* userValue)
{
    if ((type == PROJ_NOTIFY_STARTED || type == PROJ_NOTIFY_STOPPED) && !IsOurs(userValue))
        return false;
    if (type == PROJ_NOTIFY_STARTED)
        taskState = RUN_PROJ;
    else if (type == PROJ_NOTIFY_STOPPED)
        taskState = RUN_NONE;
    return true;
}

void LiveTaskRunner::SwitchToTask(int id)
{
    if (!IsReady())
        return;
    if (taskState == RUN_PROJ) {
        m_pTask->StopProj(m_pListener);
    } else if (taskState == RUN_TASK) {
        const int running = m_pTask->GetRunningTaskId(m_pListener);
        if (running == id)
            return;
        if (running > 0)
            m_pTask->StopTask(m_pListener, nullptr);
    } else {
        return;
    }
    m_pTask->StartTask(id, m_pListener, nullptr);
    taskId = id;
    taskState = RUN_TASK;
}

void LiveTaskRunner::SwitchToProj(const QString& name)
{
    if (!IsReady())
        return;
    if (taskState == RUN_PROJ) {
        if (RunningProjName() == name)
            return;
        m_pTask->StopProj(m_pListener);
    } else if (taskState == RUN_TASK) {
        if (m_pTask->GetRunningTaskId(m_pListener) > 0)
            m_pTask->StopTask(m_pListener, nullptr);
    } else {
        return;
    }
    m_pTask->StartProj(name.toStdString(), m_pListener);
    taskState = RUN_PROJ;
}

void LiveTaskRunner::PauseWindow(int wnd, bool pause)
{
    if (IsReady())
        m_pTask->PauseTaskByWndIndex(m_pListener, wnd, pause);
}

void LiveTaskRunner::FollowRunningTask()
{
    const int running = RunningTaskId();
    if (running > 0)
        taskId = running;
}

void LiveTaskRunner::Restart(bool task, bool proj)
{
    if (!IsReady())
        return;
    if (task) {
        const int id = m_pTask->GetRunningTaskId(m_pListener);
        if (id >= 0)
            m_pTask->StartTask(id, m_pListener, nullptr);
    }
    if (proj) {
        const std::string name = m_pTask->GetRunningProjName(m_pListener);
        if (!name.empty())
            m_pTask->StartProj(name, m_pListener);
    }
}

} // namespace Wyn
