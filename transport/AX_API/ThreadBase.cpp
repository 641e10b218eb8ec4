#include "transport/AX_API/ThreadBase.h"

#include <cerrno>

#include "transport/AX_API/AX_Thread.h"
#include "transport/AX_API/TransportLog.h"

ThreadBase::~ThreadBase()
{
    // A subclass must stop its thread before its own parts go; this is the last resort.
    Stop();
}

bool ThreadBase::Start()
{
    int expected = Idle;
    if (!m_state.compare_exchange_strong(expected, Running))
        return true;
    if (AX_CreateThread(&m_thread, m_stackSize, &ThreadBase::AX_ThreadMain, this) != 0) {
        TRANSPORT_LOG(3, "_beginthreadex failed, errno %d", errno);
        m_thread = nullptr;
        m_state = Idle;
        return false;
    }
    return true;
}

bool ThreadBase::Stop()
{
    if (AX_IsCurrentThread(m_threadId.load())) {
        m_state = Stopping;
        return false;
    }
    if (!m_thread) {
        m_state = Idle;
        return true;
    }
    m_state = Stopping;
    AX_JoinThread(m_thread, nullptr);
    m_thread = nullptr;
    m_threadId = 0;
    m_state = Idle;
    return true;
}

uint32_t ThreadBase::AX_ThreadMain(void* arg)
{
    ThreadBase* self = static_cast<ThreadBase*>(arg);
    if (!self)
        return 0;
    self->m_threadId = AX_CurrentThreadId();
    while (self->m_state.load() == Running) {
        if (self->RunOnce() < 0) {
            self->m_state = Stopping;
            break;
        }
    }
    return 0;
}
