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
    if (m_timerId < 0) {
        m_timers.Start();
        m_timerId = m_timers.CreateTimer(this);
        m_timers.StartTimer(m_timerId, kPeriodMs);
    }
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

int PesLoginRetry::Pending() const
{
    qbx::DMutexGuard guard(m_lock);
    int n = 0;
    for (const auto& e : m_entries)
        n += e.second.due ? 1 : 0;
    return n;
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
    }
    // The answers come back through the callback and may ask again.
    for (const auto& ask : asks)
        ask();
}

} // namespace Wyn
