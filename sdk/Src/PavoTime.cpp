#include "sdk/Src/PavoTime.h"
#include <atomic>
#include <cerrno>

namespace Pavo {

namespace {
const int64_t kHourMs = 3600000;
const time_t kDstProbeInstant = 1397196011; // 2014-04-11 06:00:11 UTC
std::atomic<bool> g_daylightSaving{true};
std::atomic<int64_t (*)()> g_tickSource{nullptr};
} // namespace

PavoTime::PavoTime() : m_time(new qbx::DTime()) {}

PavoTime::PavoTime(int64_t ms) : m_time(new qbx::DTime())
{
    SetTimeMs(ms);
}

PavoTime::~PavoTime() = default;

void PavoTime::SetNow()
{
    m_time->SetNow();
}

void PavoTime::SetTimeMs(int64_t ms)
{
    m_time->SetTime(CorrectionActive() ? ms - kHourMs : ms);
}

int64_t PavoTime::GetTimeMs() const
{
    int64_t ms = m_time->MakeTime();
    return CorrectionActive() ? ms + kHourMs : ms;
}

int64_t PavoTime::GetNowMs()
{
    // The same reading as SetNow then GetTimeMs, without a temporary object.
    int64_t ms = qbx::DTime::GetTime();
    return CorrectionActive() ? ms + kHourMs : ms;
}

void PavoTime::SetDaylightSaving(bool honoured)
{
    g_daylightSaving = honoured;
}

bool PavoTime::GetDaylightSaving()
{
    return g_daylightSaving;
}

bool PavoTime::CorrectionActive()
{
    if (g_daylightSaving)
        return false;
    struct tm probe = {};
    time_t t = kDstProbeInstant;
    if (!localtime_r(&t, &probe))
        return false;
    return probe.tm_isdst > 0;
}

int64_t PavoTime::GetTickMs()
{
    int64_t (*source)() = g_tickSource;
    return source ? source() : qbx::DTime::GetTick64();
}

void PavoTime::SetTickSource(int64_t (*source)())
{
    g_tickSource = source;
}

int PavoLocalTime(const int64_t* seconds, struct tm* out)
{
    if (!seconds || !out)
        return EINVAL;
    bool active = PavoTime::CorrectionActive();
    time_t t = time_t(active ? *seconds - 3600 : *seconds);
    struct tm result = {};
    if (!localtime_r(&t, &result))
        return errno ? errno : EINVAL;
    if (active)
        result.tm_isdst = 0;
    *out = result;
    return 0;
}

int SyncLocalTime(int64_t offsetSeconds)
{
    int64_t target = qbx::DTime::GetTime() / 1000 + offsetSeconds;
    struct tm broken = {};
    if (PavoLocalTime(&target, &broken) != 0)
        return -1;
    int year = broken.tm_year + 1900;
    if (year < 1970 || year > 2035)
        return -1;
    // The clock receives the instant whose local reading is the broken-down time.
    int64_t setSeconds = PavoTime::CorrectionActive() ? target - 3600 : target;
    return qbx::DTime::SetSystemTime(setSeconds * 1000) == 0 ? 1 : 0;
}

} // namespace Pavo
