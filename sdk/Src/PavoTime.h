#pragma once
// The SDK's millisecond time with its one-hour daylight-saving correction,
// the monotonic tick used for timing, and setting the computer's clock.
#include "qbx/DTime.h"
#include <cstdint>
#include <ctime>
#include <memory>

namespace Pavo {

class PavoTime {
public:
    PavoTime();
    explicit PavoTime(int64_t ms);
    virtual ~PavoTime();

    void SetNow();
    // Stores ms, one hour earlier while the correction is active.
    void SetTimeMs(int64_t ms);
    // The stored time, one hour later while the correction is active.
    int64_t GetTimeMs() const;
    // Current local time in ms as the SDK reads it.
    static int64_t GetNowMs();

    // Process-wide switch: daylight saving honoured (true until set).
    static void SetDaylightSaving(bool honoured);
    static bool GetDaylightSaving();
    // True when the switch is off and the local zone reports daylight saving
    // for 11 April 2014 06:00:11 UTC (tested afresh on every use).
    static bool CorrectionActive();

    // Monotonic milliseconds for timeouts and expiry; replaceable for tests
    // (null restores the base library's tick).
    static int64_t GetTickMs();
    static void SetTickSource(int64_t (*source)());

private:
    PavoTime(const PavoTime&) = delete;
    PavoTime& operator=(const PavoTime&) = delete;
    std::unique_ptr<qbx::DTime> m_time;
};

// Breaks seconds down into local time (an hour earlier and without daylight
// saving while the correction is active). 22 for a null pointer, 0 on
// success, else an errno value.
int PavoLocalTime(const int64_t* seconds, struct tm* out);

// Sets the computer's clock to now + offsetSeconds through the base library's
// clock. 1 when set, 0 when the clock refused (no privilege), -1 when the
// year would lie outside 1970..2035.
int SyncLocalTime(int64_t offsetSeconds);

} // namespace Pavo
