#pragma once
// Timer manager with one thread; handlers run on that thread.
#include "qbx/DRefObj.h"

namespace qbx {

class DTimerHandler : public virtual DRefObj {
public:
    virtual void OnTimer(int timerId) = 0;

protected:
    ~DTimerHandler() override = default;
};

class DTimerMgr {
public:
    DTimerMgr();
    virtual ~DTimerMgr(); // stops the thread and destroys every timer
    DTimerMgr(const DTimerMgr&) = delete;
    DTimerMgr& operator=(const DTimerMgr&) = delete;

    int Start(); // 0, or -1 when running already
    void Stop(); // joins; no handler runs after it returns

    // New timer for handler (not started); its id >= 0, or -1 for a null handler.
    // The manager holds a reference of the handler until DestroyTimer.
    int CreateTimer(DTimerHandler* handler);
    // Start or restart a periodic timer; -1 for an unknown id or a period <= 0.
    int StartTimer(int id, int periodMs);
    // Stop a timer without destroying it; its handler is not called after this
    // returns (unless called from that handler). -1 for an unknown id.
    int PauseTimer(int id);
    // Remove the timer; its handler is never called after this returns
    // (unless called from that handler itself). -1 for an unknown id.
    int DestroyTimer(int id);

private:
    struct Impl;
    Impl* d;
};

} // namespace qbx
