#include "components/Task/TaskClock.h"

#include <ctime>

#include "qbx/DTime.h"

namespace Wyn {

uint32_t TaskClock::Tick()
{
    return qbx::DTime::GetTick();
}

int TaskClock::SecondsOfDay()
{
    const time_t now = static_cast<time_t>(qbx::DTime::GetTime() / 1000);
    struct tm local {};
    localtime_r(&now, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

TaskClock* TaskClock::System()
{
    static TaskClock clock;
    return &clock;
}

} // namespace Wyn
