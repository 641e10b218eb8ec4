#include "ui/VideoWnd/LiveReconnect.h"

namespace Wyn {

qint64 LiveReconnect::DelayMs(int attempts)
{
    static const qint64 kFirst[] = {1000, 2000, 4000, 8000};
    return attempts >= 0 && attempts < 4 ? kFirst[attempts] : 30000;
}

void LiveReconnect::Attempted(int window, int attempts, qint64 now)
{
    m_entries[window] = {attempts, now + DelayMs(attempts)};
}

bool LiveReconnect::Take(int window, Entry* out)
{
    auto it = m_entries.find(window);
    if (it == m_entries.end())
        return false;
    *out = it->second;
    m_entries.erase(it);
    return true;
}

int LiveReconnect::Attempts(int window) const
{
    auto it = m_entries.find(window);
    return it == m_entries.end() ? 0 : it->second.attempts;
}

std::vector<int> LiveReconnect::Due(qint64 now) const
{
    std::vector<int> due;
    for (const auto& e : m_entries)
        if (e.second.due <= now)
            due.push_back(e.first);
    return due;
}

} // namespace Wyn
