#pragma once
// Live windows whose stream dropped, and when each tries to open it again:
// 1, 2, 4 and 8 s after the drop and the attempts before, then every 30 s,
// until the window plays or is closed. Times are milliseconds of a clock the
// owner gives.
#include <QtGlobal>

#include <map>
#include <vector>

namespace Wyn {

class LiveReconnect {
public:
    struct Entry {
        int attempts = 0; // made so far
        qint64 due = 0;   // when the next one is made
    };

    // The wait before the next attempt after that many.
    static qint64 DelayMs(int attempts);

    // At now the window's stream dropped after that many attempts (0 when it
    // played), or an attempt was made: the next one follows after its wait.
    void Attempted(int window, int attempts, qint64 now);
    // The window plays again or was closed.
    void Stop(int window) { m_entries.erase(window); }
    // Takes the window's entry out (false when it has none), to put it back after a close.
    bool Take(int window, Entry* out);
    void Put(int window, const Entry& entry) { m_entries[window] = entry; }
    bool Has(int window) const { return m_entries.count(window) > 0; }
    int Attempts(int window) const;
    bool Empty() const { return m_entries.empty(); }
    // The windows whose next attempt is due at now, in window order.
    std::vector<int> Due(qint64 now) const;

private:
    std::map<int, Entry> m_entries;
};

} // namespace Wyn
