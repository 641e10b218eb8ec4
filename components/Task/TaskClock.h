#pragma once
// Time sources of the task engine: the millisecond tick of tours and window
// schemes and the local time of day of projects. Tests give their own.
#include <cstdint>

namespace Wyn {

class TaskClock {
public:
    virtual ~TaskClock() = default;
    // Monotonic milliseconds, compared by difference.
    virtual uint32_t Tick();
    // Local time of day in seconds, 0 to 86399.
    virtual int SecondsOfDay();
    // The process's clock.
    static TaskClock* System();
};

} // namespace Wyn
