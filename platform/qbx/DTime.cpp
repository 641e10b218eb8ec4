#include "qbx/DTime.h"
#include "qbx/DPrintLog.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace qbx {

namespace {

class SystemClock : public DClock {
public:
    int64_t NowMs() const override
    {
        struct timespec ts;
        clock_gettime(CLOCK_REALTIME, &ts);
        return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    }
    int SetNowMs(int64_t ms) override
    {
        if (ms < 0)
            return -1;
        struct timespec ts;
        ts.tv_sec = static_cast<time_t>(ms / 1000);
        ts.tv_nsec = static_cast<long>(ms % 1000) * 1000000;
        if (clock_settime(CLOCK_REALTIME, &ts) != 0) {
            QBX_ERROR("qbx", "cannot set the system clock: %s", strerror(errno));
            return -1;
        }
        return 0;
    }
};

SystemClock g_systemClock;
std::atomic<DClock*> g_clock{nullptr};

} // namespace

DClock* DClock::Current()
{
    DClock* c = g_clock.load();
    return c ? c : &g_systemClock;
}

void DClock::Install(DClock* clock)
{
    g_clock.store(clock);
}

void DTime::SetNow()
{
    m_ms = GetTime();
}

int64_t DTime::GetTime()
{
    return DClock::Current()->NowMs();
}

int64_t DTime::GetTick64()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

uint32_t DTime::GetTick()
{
    return static_cast<uint32_t>(GetTick64());
}

int DTime::SetSystemTime(int64_t ms)
{
    if (ms < 0) {
        QBX_ERROR("qbx", "SetSystemTime: negative time %lld", static_cast<long long>(ms));
        return -1;
    }
    return DClock::Current()->SetNowMs(ms);
}

} // namespace qbx
