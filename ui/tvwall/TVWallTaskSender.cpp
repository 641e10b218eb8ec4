#include "ui/tvwall/TVWallTaskSender.h"

#include <QRegularExpression>

#include "components/Task/ITVMatrixTaskComponent.h"

namespace Wyn {

namespace {
const int kMaxTaskName = 21;
}

int TVWallTaskSender::Send(TVWallSendKind kind, int wallId, int screenId, int value, int taskId)
{
    if (!m_pComponent)
        return -1;
    TVWallSendParam p;
    p.kind = int(kind);
    p.wallId = wallId;
    p.screenId = screenId;
    p.value = value;
    p.extra[0] = taskId;
    return m_pComponent->SendTaskToMatrix(p);
}

int TVWallTaskSender::SendWholeTask(int wallId, int taskId)
{
    return Send(TVWallSendKind::WholeTask, wallId, 0, 0, taskId);
}

int TVWallTaskSender::SendWindow(int wallId, int screenId, int wnd)
{
    return Send(TVWallSendKind::Window, wallId, screenId, wnd, 0);
}

int TVWallTaskSender::ClearWindow(int wallId, int screenId, int wnd)
{
    return Send(TVWallSendKind::WindowClear, wallId, screenId, wnd, 0);
}

int TVWallTaskSender::ClearScreen(int wallId, int screenId, int taskId)
{
    // The task travels in the value field of this operation.
    return Send(TVWallSendKind::ScreenClear, wallId, screenId, taskId, 0);
}

int TVWallTaskSender::StartOrStop(bool start, int wallId, int screenId, int wnd)
{
    return Send(start ? TVWallSendKind::Start : TVWallSendKind::Stop, wallId, screenId, wnd, 0);
}

bool TVWallTaskSender::HasRunningPlan(int wallId) const
{
    std::string name;
    return m_pComponent && m_pComponent->GetCurrentProjectName(wallId, name) == 0 && !name.empty();
}

bool TVWallTaskSender::CanDriveWall(bool online, int runningTaskId, int currentTaskId)
{
    return online || (runningTaskId != -1 && runningTaskId == currentTaskId);
}

bool TVWallTaskSender::HasDecoders() const
{
    std::vector<int> decoders;
    return m_pComponent && m_pComponent->GetScreenIdList(decoders) >= 1;
}

TaskNameRefusal TVWallTaskSender::CheckTaskName(const QString& raw, const QString& reserved) const
{
    const QString name = raw.trimmed();
    if (name.isEmpty())
        return TaskNameRefusal::Empty;
    if (name.contains(QRegularExpression(QStringLiteral("[\\\\%\"&<>']"))))
        return TaskNameRefusal::BadCharacter;
    if (name.size() > kMaxTaskName)
        return TaskNameRefusal::TooLong;
    if (name == reserved)
        return TaskNameRefusal::Reserved;
    // The component answers 0 for a name another task already has.
    if (m_pComponent && m_pComponent->CheckTaskName(name.toUtf8().constData()) == 0)
        return TaskNameRefusal::Taken;
    return TaskNameRefusal::None;
}

} // namespace Wyn
