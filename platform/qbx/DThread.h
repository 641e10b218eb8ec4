#pragma once
// Thread with a run function; Stop asks it to end and joins.
#include "qbx/DRefObj.h"

namespace qbx {

class DThread {
public:
    DThread();
    virtual ~DThread();
    DThread(const DThread&) = delete;
    DThread& operator=(const DThread&) = delete;

    void SetThreadName(const char* name);
    // Start the thread running Run(); 0 on success, -1 when running already.
    int Start();
    // Set the stop flag and wake WaitStop, without joining.
    void SignalStop();
    // Set the stop flag, wake WaitStop and join. Safe to call twice; called
    // from the thread itself it only signals.
    void Stop();
    bool IsRunning() const;
    bool IsStopping() const;

    // Sleep on the calling thread.
    static void SleepMs(int ms);

protected:
    // The thread body. The default repeats Heartbeat until stopping: a negative
    // result ends the thread, 0 waits 1000 ms (or until Stop), positive calls again.
    virtual void Run();
    // One round of the default Run; the default returns -1.
    virtual int Heartbeat();
    // Wait up to ms or until Stop; true when stopping.
    bool WaitStop(int ms);

private:
    struct Impl;
    Impl* d;
};

} // namespace qbx
