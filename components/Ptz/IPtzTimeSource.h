#pragma once
// Where the PTZ engine takes its clock and its one-second timer from: the
// system clock and a timer manager in the product, a hand-driven clock in tests.
#include <cstdint>

#include "qbx/DTimerMgr.h"

namespace Wyn {

class IPtzTimeSource {
public:
    virtual ~IPtzTimeSource() = default;
    // Seconds since 1970-01-01 UTC.
    virtual int64_t Now() = 0;
    // A timer of handler, not started: its id (0 or more), or -1.
    virtual int CreateTimer(qbx::DTimerHandler* handler) = 0;
    // Starts it periodically; 0, or -1 for an unknown id.
    virtual int StartTimer(int id, int periodMs) = 0;
    // The handler is not called for id after this returns.
    virtual void DestroyTimer(int id) = 0;
};

// The C library's clock and a timer manager of the base library.
class CPtzSystemTime : public IPtzTimeSource {
public:
    CPtzSystemTime() = default;
    ~CPtzSystemTime() override;
    int64_t Now() override;
    int CreateTimer(qbx::DTimerHandler* handler) override;
    int StartTimer(int id, int periodMs) override;
    void DestroyTimer(int id) override;

private:
    qbx::DTimerMgr m_timers;
    bool m_started = false;
};

} // namespace Wyn
