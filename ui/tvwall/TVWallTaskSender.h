#pragma once
// The task editor's send and save steps: the requests it hands the TV-wall
// task component for the wall, and the checks of a task before it is stored.
#include <QString>

namespace Wyn {

class IMatrixTaskListener;
class ITVMatrixTaskComponent;

// The operation field of a send to the wall.
enum class TVWallSendKind {
    WholeTask = 0,   // the whole task of the wall
    Window = 1,      // the channel list of one window
    WindowClear = 2, // one window's channel list became empty
    ScreenClear = 12,
    Start = 15,
    Stop = 16,
};

// Why a task name is refused; None when it may be stored.
enum class TaskNameRefusal { None, Empty, BadCharacter, TooLong, Reserved, Taken };

// What the component's AddTask answers below 0.
enum class TaskAddFailure { NoDecoder = -2 };

class TVWallTaskSender {
public:
    void SetComponent(ITVMatrixTaskComponent* component) { m_pComponent = component; }
    ITVMatrixTaskComponent* Component() const { return m_pComponent; }

    // Each returns the request's sequence number, -1 without a component.
    int SendWholeTask(int wallId, int taskId);
    int SendWindow(int wallId, int screenId, int wnd);
    int ClearWindow(int wallId, int screenId, int wnd);
    int ClearScreen(int wallId, int screenId, int taskId);
    // screenId -1 starts or stops every screen, wnd -1 every window of the screen.
    int StartOrStop(bool start, int wallId, int screenId, int wnd);

    bool HasRunningPlan(int wallId) const;
    // Single sends reach the wall in online mode, or while the task edited is the one the wall runs.
    static bool CanDriveWall(bool online, int runningTaskId, int currentTaskId);
    // The wall has at least one decoder screen to store a task for.
    bool HasDecoders() const;
    // The rules a task name passes before it is stored; reserved is the list's
    // own "Add Task" entry as the operator reads it.
    TaskNameRefusal CheckTaskName(const QString& name, const QString& reserved) const;

private:
    int Send(TVWallSendKind kind, int wallId, int screenId, int value, int taskId);

    ITVMatrixTaskComponent* m_pComponent = nullptr;
};

} // namespace Wyn
