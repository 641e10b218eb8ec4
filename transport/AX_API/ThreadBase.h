#pragma once
// Restartable worker thread: RunOnce is called over and over until Stop or
// until it returns a negative value.
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "protocol/AX_OS.h"

class ThreadBase {
public:
    enum State { Idle = 0, Running = 1, Stopping = 2 };

    ThreadBase() = default;
    virtual ~ThreadBase();

    // True when the thread runs (or ran and has not been stopped yet); false
    // when it could not be started.
    virtual bool Start();
    // Joins and resets to idle; false when called from the worker itself.
    virtual bool Stop();
    virtual int RunOnce() = 0;

    int state() const { return m_state.load(); }
    // True when the state is anything but running.
    bool IsStopped() const { return m_state.load() != Running; }
    void setStackSize(size_t size) { m_stackSize = size; }

private:
    // The thread procedure: RunOnce while running; a negative result stops.
    static uint32_t AX_ThreadMain(void* self);

    size_t m_stackSize = 0;
    std::atomic<int> m_state{Idle};
    AX_THREAD m_thread = nullptr;
    std::atomic<uint64_t> m_threadId{0};
};
