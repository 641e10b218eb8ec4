#pragma once
// Runs the live view's monitor tasks and projects through the task component,
// on behalf of the module's task listener, and keeps what runs.
#include <functional>
#include <QString>

namespace Wyn {

class ITaskComponent;
class ITaskListener;

class LiveTaskRunner {
public:
    // What the module runs.
    enum RunState { RUN_NONE = -1, RUN_TASK = 0, RUN_PROJ = 1 };

    // The grid's pause marks of every window; false when there is no grid.
    std::function<bool(bool)> setPauseMarks;
    // A stop from the bar: the grid's task flag off, the split slider back.
    std::function<void()> onStopped;

    void Attach(ITaskComponent* task, ITaskListener* listener);
    void Detach();
    ITaskComponent* Component() const { return m_pTask; }
    ITaskListener* Listener() const { return m_pListener; }
    bool IsReady() const { return m_pTask && m_pListener; }

    // The bar's operations: -1 without task component or listener (pause and
    // resume also without grid), else 0.
    int StartTask(int id);
    int PauseTask();
    int ResumeTask();
    int StopTask();
    int StartProj(const QString& name);
    int PauseProj();
    int ResumeProj();
    int StopProj();
    // The grid's pause mark of every window.
    void SetTaskPaused(bool on);
    bool IsTaskOrProjRunning() const;
    // -1 when none or not ready.
    int RunningTaskId() const;
    QString RunningProjName() const;
    // The message that forbids opening video while a task or project runs; empty when none does.
    QString BlockingText() const;

    // Notices of the task component: true when the bar is to hear it.
    bool TakeTaskNotice(int type, void* userValue, const QString& projName);
    bool TakeProjNotice(int type, void* userValue);
    // Choices in the bar's combo box while something runs.
    void SwitchToTask(int id);
    void SwitchToProj(const QString& name);
    void PauseWindow(int wnd, bool pause);
    // A task opened video in a window: the task that runs is the last task.
    void FollowRunningTask();
    // Back after a lost server connection: what ran for the module starts again.
    void Restart(bool task, bool proj);

    // File of the layout saved when the module closes.
    void SetRealMonitorInfoPath(const QString& path) { realMonitorInfoPath = path; }
    QString RealMonitorInfoPath() const { return realMonitorInfoPath; }

    RunState State() const { return taskState; }
    int TaskId() const { return taskId; }

private:
    bool IsOurs(void* userValue) const;
    bool Pause(bool on);

    ITaskComponent* m_pTask = nullptr;
    ITaskListener* m_pListener = nullptr;
    RunState taskState = RUN_NONE;
    int taskId = 0;
    QString realMonitorInfoPath;
};

} // namespace Wyn
