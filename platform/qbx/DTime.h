#pragma once
// Wall-clock time in milliseconds since 1970 (UTC), a monotonic millisecond
// tick, and the clock they are read from (replaceable for tests).
#include <cstdint>

namespace qbx {

// Source of wall-clock time; setting it normally needs privilege.
class DClock {
public:
    virtual ~DClock() = default;
    virtual int64_t NowMs() const = 0;
    // Set the clock; 0, or -1 when refused (for example without privilege).
    virtual int SetNowMs(int64_t ms) = 0;
    // The process-wide clock (the system clock unless replaced).
    static DClock* Current();
    // Replace the process-wide clock (null restores the system clock); not owned.
    static void Install(DClock* clock);
};

class DTime {
public:
    DTime() = default;
    explicit DTime(int64_t ms) : m_ms(ms) {}

    // The object's time becomes the current time.
    void SetNow();
    // The object's time becomes ms.
    void SetTime(int64_t ms) { m_ms = ms; }
    // The object's time in ms.
    int64_t MakeTime() const { return m_ms; }

    // Current wall-clock time in ms.
    static int64_t GetTime();
    // Monotonic millisecond tick (wraps after 49 days; compare by difference).
    static uint32_t GetTick();
    static int64_t GetTick64();
    // Set the wall clock through the current DClock; 0, or -1 when refused.
    static int SetSystemTime(int64_t ms);

private:
    int64_t m_ms = 0;
};

} // namespace qbx
