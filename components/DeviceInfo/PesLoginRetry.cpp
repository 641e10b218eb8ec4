#include "components/DeviceInfo/PesLoginRetry.h"

#include <vector>

namespace Wyn {

PesLoginRetry::~PesLoginRetry()
{
    m_timers.Stop();
}

bool PesLoginRetry::Retry(const std::string& key, std::function<void()> ask)
{
    qbx::DMutexGuard guard(m_lock);
    if (m_stopped || !ask)
        return false;
    Entry& e = m_entries[key];
    if (e.attempts >= kMaxAttempts) {
        m_entries.erase(key);
        return false;
    }
    e.ask = std::move(ask);
    e.due = true;
    if (m_timerId < 0)
        m_timerId = m_timers.CreateTimer(this);
    if (!m_ticking && m_timers.StartTimer(m_timerId, kPeriodMs) == 0)
        m_ticking = true;
    return true;
}

void PesLoginRetry::Forget(const std::string& key)
{
    qbx::DMutexGuard guard(m_lock);
    m_entries.erase(key);
}

void PesLoginRetry::Stop()
{
    int id;
    {
        qbx::DMutexGuard guard(m_lock);
        m_stopped = true;
        m_entries.clear();
        id = m_timerId;
        m_timerId = -1;
    }
    // The timer holds a reference of this handler until it is destroyed.
    if (id >= 0)
        m_timers.DestroyTimer(id);
    m_timers.Stop();
}

void PesLoginRetry::OnTimer(int)
{
    std::vector<std::function<void()>> asks;
    {
        qbx::DMutexGuard guard(m_lock);
        for (auto& e : m_entries) {
            if (!e.second.due)
                continue;
            e.second.due = false;
            ++e.second.attempts;
            asks.push_back(e.second.ask);
        }
        // Nothing to ask: the timer rests until the next refusal.
        if (asks.empty() && m_timerId >= 0) {
            m_timers.PauseTimer(m_timerId);
            m_ticking = false;
        }
    }
    // The answers come back through the callback and may ask again.
    for (const auto& ask : asks)
        ask();
}

} // namespace Wyn
