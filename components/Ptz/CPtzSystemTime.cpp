#include "components/Ptz/IPtzTimeSource.h"

#include <ctime>

namespace Wyn {

CPtzSystemTime::~CPtzSystemTime()
{
    m_timers.Stop();
}

int64_t CPtzSystemTime::Now()
{
    return static_cast<int64_t>(std::time(nullptr));
}

int CPtzSystemTime::CreateTimer(qbx::DTimerHandler* handler)
{
    if (!m_started)
        m_started = m_timers.Start() == 0;
    return m_timers.CreateTimer(handler);
}

int CPtzSystemTime::StartTimer(int id, int periodMs)
{
    return m_timers.StartTimer(id, periodMs);
}

void CPtzSystemTime::DestroyTimer(int id)
{
    m_timers.DestroyTimer(id);
}

} // namespace Wyn
