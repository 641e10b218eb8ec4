// The tree control's queue between the worker's thread and the user-interface thread.
#include "ui/DeviceTree/TreeCtrlMsgQueue.h"

#include <utility>

namespace Wyn {

void TreeCtrlMsgQueue::PushMsg(TreeCtrlMsg&& msg)
{
    {
        std::lock_guard<std::mutex> g(m_mutexMsg);
        m_listMsg.push_back(std::move(msg));
    }
    // Once per message, never under the lock.
    if (pushed)
        pushed();
}

std::size_t TreeCtrlMsgQueue::QueueSize() const
{
    std::lock_guard<std::mutex> g(m_mutexMsg);
    return m_listMsg.size();
}

bool TreeCtrlMsgQueue::TakeFirst(TreeCtrlMsg& out)
{
    std::lock_guard<std::mutex> g(m_mutexMsg);
    if (m_listMsg.empty())
        return false;
    out = std::move(m_listMsg.front());
    m_listMsg.pop_front();
    return true;
}

void TreeCtrlMsgQueue::Clear()
{
    std::lock_guard<std::mutex> g(m_mutexMsg);
    m_listMsg.clear();
}

} // namespace Wyn
