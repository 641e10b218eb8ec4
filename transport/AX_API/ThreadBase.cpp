#include "transport/AX_API/ThreadBase.h"

#include <pthread.h>

#include "transport/AX_API/TransportLog.h"

namespace {
uint64_t selfId()
{
    return static_cast<uint64_t>(pthread_self());
}
} // namespace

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
    if (AX_CreateThread(&m_thread, m_stackSize, &ThreadBase::entry, this) != 0) {
        TRANSPORT_LOG(3, "thread start failed\n");
        m_thread = nullptr;
        m_state = Idle;
        return false;
    }
    return true;
}

bool ThreadBase::Stop()
{
    if (m_threadId.load() == selfId()) {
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

uint32_t ThreadBase::entry(void* arg)
{
    ThreadBase* self = static_cast<ThreadBase*>(arg);
    self->m_threadId = selfId();
    while (self->m_state.load() == Running) {
        if (self->RunOnce() < 0) {
            self->m_state = Stopping;
            break;
        }
    }
    return 0;
}
