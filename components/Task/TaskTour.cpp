// Running tasks and projects in the listeners' grids: start, stop, pause,
// resume, and the beat that tours the windows and switches project tasks.
#include <algorithm>

#include "components/Task/Task.h"
#include "qbx/DPrintLog.h"

namespace Wyn {

namespace {
const int kLastSecond = 86399;

const char* OrEmpty(const char* s)
{
    return s ? s : "";
}
} // namespace

void Task::LayOut(ITaskListener* listener, const XmlTask* task, int wndCount)
{
    if (const XmlSplit* split = task->Split()) {
        SmartWnd_SplitInfo_t info;
        info.row = split->Row();
        info.col = split->Col();
        info.count = split->Count();
        int i = 0;
        for (const auto& cell : split->Wnds()) {
            if (i >= 64)
                break;
            SmartWnd_CellInfo_t& c = info.cells[i++];
            c.enable = cell->enable;
            c.combine = cell->combine;
            c.x1 = cell->x1;
            c.y1 = cell->y1;
            c.x2 = cell->x2;
            c.y2 = cell->y2;
        }
        listener->OnSpliteWindow(info);
    } else {
        listener->OnSpliteWindow(wndCount);
    }
}

void Task::ResetWindows(RunState& state)
{
    std::fill(state.switchTicks.begin(), state.switchTicks.end(), 0u);
    std::fill(state.current.begin(), state.current.end(), nullptr);
}

bool Task::SchemeOn(const std::string& taskName) const
{
    auto it = m_schemeStates.find(taskName);
    return !m_curSteps.empty() && it != m_schemeStates.end() && it->second;
}

int Task::StartTask(int taskId, ITaskListener* pListener, const char* projName)
{
    QBX_INFO("Task", "Enter StartTask,taskId = %d ", taskId);
    qbx::DMutexGuard listeners(m_listenerLock);
    auto it = m_listeners.find(pListener);
    if (it == m_listeners.end()) {
        QBX_ERROR("Task", "StartTask failed,reason: the Listener is not in Listener map");
        return TASK_ERR_FAILED;
    }
    RunState& state = it->second;
    {
        qbx::DMutexGuard doc(m_docLock);
        if (!m_pMonitorScheme) {
            QBX_ERROR("Task", "StartTask failed,reason: m_pMonitorScheme = NULL ");
            return TASK_ERR_FAILED;
        }
        state.runningTask.reset(XmlTask::Clone(m_pMonitorScheme->FindTask(taskId)));
    }
    pListener->OnCloseAllWnd();
    ResetWindows(state);
    m_pausedWnds.clear();
    if (!state.runningTask) {
        QBX_ERROR("Task", "StartTask failed,reason: it->second.m_pRunningTask = NULL");
        return TASK_ERR_FAILED;
    }
    state.taskRunning = true;
    state.projStep = projName && *projName;
    const XmlTask* task = state.runningTask.get();
    m_curSteps.clear();
    m_wndSchemes.GetTaskWndScheme(task->Name(), m_curSteps);
    const bool schemeOn = SchemeOn(task->Name());
    if (schemeOn)
        m_curStepIndex = 0;
    LayOut(pListener, task, schemeOn ? m_curSteps.front().wndnum : task->Windows());
    NotifyTask(taskId, TASK_NOTIFY_STARTED, pListener, OrEmpty(projName));
    m_stepStartTick = m_clock->Tick();
    return 0;
}

int Task::StopTask(ITaskListener* pListener, const char* projName)
{
    QBX_INFO("Task", "Enter StopTask");
    qbx::DMutexGuard listeners(m_listenerLock);
    auto it = m_listeners.find(pListener);
    if (it == m_listeners.end())
        return TASK_ERR_FAILED;
    RunState& state = it->second;
    pListener->OnCloseAllWnd();
    ResetWindows(state);
    if (!state.runningTask)
        return TASK_ERR_FAILED;
    m_pausedWnds.clear();
    pListener->OnRecoverWindow();
    const int taskId = static_cast<int>(state.runningTask->Id());
    state.runningTask.reset();
    state.taskRunning = false;
    state.projStep = false;
    NotifyTask(taskId, TASK_NOTIFY_STOPPED, pListener, OrEmpty(projName));
    m_curSteps.clear();
    m_stepStartTick = 0;
    m_curStepIndex = -1;
    return 0;
}

int Task::PauseTask(ITaskListener* pListener)
{
    QBX_INFO("Task", "Enter PauseTask");
    qbx::DMutexGuard listeners(m_listenerLock);
    auto it = m_listeners.find(pListener);
    if (it == m_listeners.end())
        return TASK_ERR_FAILED;
    if (!it->second.runningTask) {
        QBX_ERROR("Task", "PauseTask failed,reason: it->second.m_pRunningTask = NULL");
        return TASK_ERR_FAILED;
    }
    m_pausedWnds.clear();
    for (int i = 0; i < it->second.runningTask->Windows(); ++i)
        m_pausedWnds.push_back(i);
    const int taskId = static_cast<int>(it->second.runningTask->Id());
    for (auto& entry : m_listeners)
        entry.first->OnTaskNotify(taskId, TASK_NOTIFY_PAUSED, entry.first, nullptr);
    return 0;
}

int Task::ResumeTask(ITaskListener* pListener)
{
    QBX_INFO("Task", "Enter ResumeTask");
    qbx::DMutexGuard listeners(m_listenerLock);
    auto it = m_listeners.find(pListener);
    if (it == m_listeners.end())
        return TASK_ERR_FAILED;
    if (!it->second.runningTask) {
        QBX_ERROR("Task", "ResumeTask failed,reason: it->second.m_pRunningTask = NULL");
        return TASK_ERR_FAILED;
    }
    m_pausedWnds.clear();
    const XmlTask* task = it->second.runningTask.get();
    LayOut(pListener, task, task->Windows());
    const int taskId = static_cast<int>(task->Id());
    for (auto& entry : m_listeners)
        entry.first->OnTaskNotify(taskId, TASK_NOTIFY_RESUMED, entry.first, nullptr);
    return 0;
}

int Task::PauseTaskByWndIndex(ITaskListener* pListener, int wndIndex, bool bPause)
{
    QBX_INFO("Task", "Enter PauseTaskByWndIndex,wndIndex = %d,bPause = %d ", wndIndex, bPause ? 1 : 0);
    qbx::DMutexGuard listeners(m_listenerLock);
    auto it = m_listeners.find(pListener);
    if (it == m_listeners.end())
        return TASK_ERR_FAILED;
    if (!it->second.runningTask) {
        QBX_ERROR("Task", "PauseTaskByWndIndex failed,reason: it1->second.m_pRunningTask = NULL");
        return TASK_ERR_FAILED;
    }
    auto found = std::find(m_pausedWnds.begin(), m_pausedWnds.end(), wndIndex);
    if (bPause && found == m_pausedWnds.end())
        m_pausedWnds.push_back(wndIndex);
    else if (!bPause && found != m_pausedWnds.end())
        m_pausedWnds.erase(found);
    const int taskId = static_cast<int>(it->second.runningTask->Id());
    for (auto& entry : m_listeners)
        entry.first->OnTaskNotify(taskId, bPause ? TASK_NOTIFY_PAUSED : TASK_NOTIFY_RESUMED, entry.first, nullptr);
    return 0;
}

int Task::PauseTaskOrProj(ITaskListener* pListener)
{
    QBX_INFO("Task", "Enter PauseTaskOrProj");
    qbx::DMutexGuard listeners(m_listenerLock);
    auto it = m_listeners.find(pListener);
    if (it == m_listeners.end())
        return TASK_ERR_FAILED;
    it->second.projRunning = false;
    PauseTask(pListener);
    return 0;
}

int Task::ResumeTaskOrProj(ITaskListener* pListener)
{
    QBX_INFO("Task", "Enter ResumeTaskOrProj");
    qbx::DMutexGuard listeners(m_listenerLock);
    auto it = m_listeners.find(pListener);
    if (it == m_listeners.end())
        return TASK_ERR_FAILED;
    RunState& state = it->second;
    if (!state.runningProj && !state.runningTask)
        return TASK_ERR_FAILED;
    if (state.runningProj && state.runningTask)
        state.projRunning = true;
    ResumeTask(pListener);
    return 0;
}

int Task::GetRunningTaskId(ITaskListener* pListener)
{
    QBX_INFO("Task", "Enter GetRunningTaskId");
    qbx::DMutexGuard listeners(m_listenerLock);
    auto it = pListener ? m_listeners.find(pListener) : m_listeners.end();
    if (it == m_listeners.end() || !it->second.runningTask)
        return TASK_ERR_FAILED;
    if (!it->second.taskRunning || it->second.projRunning)
        return -1;
    return static_cast<int>(it->second.runningTask->Id());
}

int Task::GetRunningTaskList(std::vector<int>& taskIds)
{
    QBX_INFO("Task", "Enter GetRunningTaskList");
    qbx::DMutexGuard listeners(m_listenerLock);
    for (const auto& entry : m_listeners) {
        const RunState& s = entry.second;
        if (s.runningTask && s.taskRunning && !s.projRunning)
            taskIds.push_back(static_cast<int>(s.runningTask->Id()));
    }
    return 0;
}

int Task::GetProjCurTaskId(ITaskListener* pListener, std::string projName)
{
    QBX_INFO("Task", "Enter GetProjCurTaskId,projName = %s ", projName.c_str());
    if (!pListener || projName.empty())
        return -1;
    qbx::DMutexGuard listeners(m_listenerLock);
    auto it = m_projCursors.find(pListener);
    return it == m_projCursors.end() ? -1 : it->second.taskId;
}

int Task::GetProjRunningTaskId(ITaskListener* pListener, std::string projName)
{
    QBX_INFO("Task", "Enter GetProjRunningTaskId,projName = %s ", projName.c_str());
    if (!pListener || projName.empty())
        return -1;
    qbx::DMutexGuard listeners(m_listenerLock);
    auto it = m_listeners.find(pListener);
    if (it == m_listeners.end())
        return -1;
    const RunState& state = it->second;
    // Between two of its tasks the project shows none.
    if (!state.runningProj || state.runningProj->Name() != projName || !state.runningTask || !state.projStep)
        return -1;
    return static_cast<int>(state.runningTask->Id());
}

int Task::GetRunningProjList(std::list<std::string>& names)
{
    QBX_INFO("Task", "Enter GetRunningProjList");
    qbx::DMutexGuard listeners(m_listenerLock);
    for (const auto& entry : m_listeners)
        if (entry.second.runningProj)
            names.push_back(entry.second.runningProj->Name());
    return 0;
}

std::string Task::GetRunningProjName(ITaskListener* pListener)
{
    QBX_INFO("Task", "Enter GetRunningProjName");
    qbx::DMutexGuard listeners(m_listenerLock);
    auto it = pListener ? m_listeners.find(pListener) : m_listeners.end();
    if (it == m_listeners.end() || !it->second.runningProj)
        return std::string();
    return it->second.runningProj->Name();
}

void Task::BuildPlan(ITaskListener* listener, const XmlProject* project)
{
    m_projCursors[listener] = Proj_ITask_Info{0, 0, 0, 0};
    ProjPlan& plan = m_projPlans[listener];
    plan = ProjPlan();
    int leave = -1;
    if (project->Mode() == 0) {
        for (const XmlITask& i : project->Items()) {
            if (i.beginTime == 0 && i.endTime == 0) {
                leave = static_cast<int>(i.id);
                break;
            }
        }
    }
    for (const XmlITask& i : project->Items())
        if (static_cast<int>(i.id) != leave)
            plan.entries.push_back(Proj_ITask_Info{static_cast<int>(i.id), static_cast<int>(i.beginTime),
                                                   static_cast<int>(i.endTime), static_cast<int>(i.runtime)});
    if (leave > 0) {
        // Entries of equal beginTime: the last one counts.
        std::map<int, Proj_ITask_Info> byBegin;
        for (const Proj_ITask_Info& e : plan.entries)
            byBegin[e.beginTime] = e;
        long long cursor = 0;
        for (const auto& b : byBegin) {
            const Proj_ITask_Info& e = b.second;
            if (e.beginTime != 0) {
                const long long start = cursor, end = static_cast<long long>(e.beginTime) - 1;
                if (start < end)
                    plan.entries.push_back(Proj_ITask_Info{leave, static_cast<int>(start), static_cast<int>(end), 0});
            }
            cursor = e.endTime;
            cursor = cursor + 1;
        }
        if (cursor < kLastSecond)
            plan.entries.push_back(Proj_ITask_Info{leave, static_cast<int>(cursor), kLastSecond, 0});
    }
    plan.nextIndex = 0;
    plan.startSecond = project->Mode() == 1 ? static_cast<uint32_t>(m_clock->SecondsOfDay()) : 0;
}

int Task::StartProj(std::string projName, ITaskListener* pListener)
{
    QBX_INFO("Task", "Enter StartProj,projName = %s ", projName.c_str());
    qbx::DMutexGuard listeners(m_listenerLock);
    qbx::DMutexGuard doc(m_docLock);
    if (!m_pMonitorScheme) {
        QBX_ERROR("Task", "[BASE] StartProj failed,reason: m_pMonitorScheme = NULL ");
        return TASK_ERR_FAILED;
    }
    auto it = m_listeners.find(pListener);
    if (it == m_listeners.end()) {
        QBX_ERROR("Task", "StartProj failed,reason: the Listener is not in Listener map");
        return TASK_ERR_FAILED;
    }
    RunState& state = it->second;
    pListener->OnCloseAllWnd();
    ResetWindows(state);
    const XmlProject* source =
        projName.size() > XMLPROJ_NAME_LEN - 1 ? nullptr : m_pMonitorScheme->FindProject(projName.c_str());
    state.runningProj.reset(XmlProject::Clone(source));
    if (!state.runningProj) {
        QBX_ERROR("Task", "[BASE] StartProj failed,reason: it->second.m_pRunningProj = NULL");
        return TASK_ERR_FAILED;
    }
    BuildPlan(pListener, state.runningProj.get());
    state.projRunning = true;
    state.taskRunning = false;
    NotifyProj(projName.c_str(), PROJ_NOTIFY_STARTED, pListener);
    return 0;
}

int Task::StopProj(ITaskListener* pListener)
{
    QBX_INFO("Task", "Enter StopProj");
    qbx::DMutexGuard listeners(m_listenerLock);
    auto it = m_listeners.find(pListener);
    if (it == m_listeners.end())
        return TASK_ERR_FAILED;
    StopTask(pListener, nullptr);
    RunState& state = it->second;
    if (!state.runningProj)
        return TASK_ERR_FAILED;
    pListener->OnRecoverWindow();
    const std::string name = state.runningProj->Name();
    state.runningProj.reset();
    state.projRunning = false;
    NotifyProj(name.c_str(), PROJ_NOTIFY_STOPPED, pListener);
    m_projCursors[pListener] = Proj_ITask_Info{0, 0, 0, 0};
    return 0;
}

int Task::StartRealMonitorTask(const char* szFile, int taskId, ITaskListener* pListener)
{
    QBX_INFO("Task", "Enter StartRealMonitorTask,szFile = %s,taskId = %d ", szFile ? szFile : "(null)", taskId);
    qbx::DMutexGuard listeners(m_listenerLock);
    qbx::DMutexGuard doc(m_docLock);
    if (!m_pRealMonitorInfo) {
        QBX_ERROR("Task", "StartRealMonitorTask failed,reason: m_pRealMonitorInfo = NULL ");
        return TASK_ERR_FAILED;
    }
    const int rc = m_pRealMonitorInfo->LoadFile(szFile);
    if (rc != 0)
        QBX_ERROR("Task", "StartRealMonitorTask: %s not read: %d %s", szFile ? szFile : "(null)", rc,
                  m_pRealMonitorInfo->LastError());
    auto it = m_listeners.find(pListener);
    if (it == m_listeners.end()) {
        QBX_ERROR("Task", "StartTask failed,reason: the Listener is not in Listener map");
        return TASK_ERR_FAILED;
    }
    pListener->OnCloseAllWnd();
    RunState& state = it->second;
    state.runningRealMonitor.reset(XmlTask::Clone(m_pRealMonitorInfo->FindTask(taskId)));
    if (!state.runningRealMonitor) {
        QBX_ERROR("Task", "StartTask failed,reason: it->second.m_pRunningRealMonitor = NULL");
        return TASK_ERR_FAILED;
    }
    const XmlTask* task = state.runningRealMonitor.get();
    LayOut(pListener, task, task->Windows());
    for (int i = 0; i < task->Windows() && i < XMLTASK_MAX_WINDOWS; ++i) {
        const XmlWindow* window = task->GetWindow(i);
        if (!window || window->Channels().empty())
            continue;
        const XmlChannel& first = *window->Channels().front();
        pListener->OnOpenVideo(first.id.c_str(), first.subStream, i);
    }
    return 0;
}

void Task::ProjectBeat(ITaskListener* listener, RunState& state, int now)
{
    auto cursorIt = m_projCursors.find(listener);
    auto planIt = m_projPlans.find(listener);
    if (cursorIt == m_projCursors.end() || planIt == m_projPlans.end())
        return;
    Proj_ITask_Info& c = cursorIt->second;
    ProjPlan& plan = planIt->second;
    const std::string projName = state.runningProj->Name();
    const int mode = state.runningProj->Mode();
    if (mode == 0) {
        if (now >= c.beginTime && now <= c.endTime)
            return;
        qbx::DMutexGuard doc(m_docLock);
        c = Proj_ITask_Info{-1, 0, 0, 0};
        for (const Proj_ITask_Info& e : plan.entries) {
            if (e.beginTime <= now && now <= e.endTime) {
                c = e;
                break;
            }
        }
    } else if (mode == 1) {
        uint32_t elapsed = 0;
        {
            qbx::DMutexGuard planGuard(m_planLock);
            elapsed = static_cast<uint32_t>(now) - plan.startSecond;
        }
        if (!(elapsed > static_cast<uint32_t>(c.runtime)))
            return;
        qbx::DMutexGuard doc(m_docLock);
        if (plan.entries.empty()) {
            c.taskId = -1;
        } else {
            if (plan.nextIndex < 0 || plan.nextIndex >= static_cast<int>(plan.entries.size()))
                plan.nextIndex = 0;
            const Proj_ITask_Info& e = plan.entries[static_cast<size_t>(plan.nextIndex)];
            c.taskId = e.taskId;
            c.runtime = e.runtime;
            plan.startSecond = static_cast<uint32_t>(now);
            ++plan.nextIndex;
        }
    } else {
        return;
    }
    StopTask(listener, projName.c_str());
    if (c.taskId != -1)
        StartTask(c.taskId, listener, projName.c_str());
}

void Task::ShowPreset(const XmlChannel* channel, int right)
{
    if (m_ptzCalls && right > 0 && channel->presetPos >= 1 && channel->presetPos <= 255)
        m_ptzCalls->GotoPrePoint(channel->id.c_str(), channel->presetPos);
}

void Task::TourBeat(ITaskListener* listener, RunState& state, uint32_t tick)
{
    XmlTask* task = state.runningTask.get();
    int n = task->Windows();
    if (SchemeOn(task->Name())) {
        const int steps = static_cast<int>(m_curSteps.size());
        // An index outside the steps (a scheme turned on while the task runs) counts as the first step.
        const int current = m_curStepIndex >= 0 && m_curStepIndex < steps ? m_curStepIndex : 0;
        n = m_curSteps[static_cast<size_t>(current)].wndnum;
        const uint32_t span = static_cast<uint32_t>(m_curSteps[static_cast<size_t>(current)].timespan) * 1000u;
        if (tick - m_stepStartTick >= span) {
            m_curStepIndex = m_curStepIndex + 1 >= steps || m_curStepIndex + 1 < 0 ? 0 : m_curStepIndex + 1;
            m_stepStartTick = tick;
            n = m_curSteps[static_cast<size_t>(m_curStepIndex)].wndnum;
            LayOut(listener, task, n);
        }
    }
    for (int i = 0; i < n; ++i) {
        // Windows beyond the grid's capacity are not toured.
        if (i >= static_cast<int>(state.current.size()))
            break;
        if (std::find(m_pausedWnds.begin(), m_pausedWnds.end(), i) != m_pausedWnds.end())
            continue;
        XmlChannel* current = state.current[static_cast<size_t>(i)];
        if (current && tick - state.switchTicks[static_cast<size_t>(i)] < current->timeSpan * 1000u)
            continue;
        XmlWindow* window = i < XMLTASK_MAX_WINDOWS ? task->GetWindow(i) : nullptr;
        if (!window)
            continue;
        XmlChannel* next = window->NextTourChannel(current != nullptr);
        if (!next)
            continue;
        const int right = m_ptzCalls ? m_ptzCalls->HasPtzRight(next->id.c_str()) : 0;
        if (next != current) {
            listener->OnOpenVideo(next->id.c_str(), next->subStream, i);
            ShowPreset(next, right);
            state.current[static_cast<size_t>(i)] = next;
        } else {
            int playing = 1;
            listener->OnGetPlayWndInfo(i, &playing);
            if (playing != 1)
                listener->OnOpenVideo(current->id.c_str(), current->subStream, i);
            ShowPreset(current, right);
        }
        state.switchTicks[static_cast<size_t>(i)] = tick;
    }
}

int Task::Heartbeat()
{
    qbx::DMutexGuard listeners(m_listenerLock);
    std::vector<ITaskListener*> order;
    for (auto& entry : m_listeners)
        order.push_back(entry.first);
    for (ITaskListener* l : order) {
        auto it = m_listeners.find(l);
        if (it == m_listeners.end())
            continue;
        if (it->second.projRunning && it->second.runningProj)
            ProjectBeat(l, it->second, m_clock->SecondsOfDay());
        it = m_listeners.find(l);
        if (it == m_listeners.end())
            continue;
        if (it->second.taskRunning && it->second.runningTask)
            TourBeat(l, it->second, m_clock->Tick());
    }
    return 0;
}

} // namespace Wyn
