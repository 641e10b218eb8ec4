#pragma once
// Periodic timers on a clock that only the test moves.
#include "sdk/Module/ServerTimerSource.h"
#include "qbx/DRefObj.h"
#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace cmstest {

class ManualTimers : public Pavo::ServerTimerSource {
public:
    int StartTimer(qbx::DTimerHandler* handler, int periodMs) override
    {
        if (!handler || periodMs <= 0)
            return -1;
        std::lock_guard<std::mutex> l(m_mutex);
        int id = m_nextId++;
        m_timers[id] = {qbx::DRef<qbx::DTimerHandler>(handler), periodMs, m_now + periodMs};
        return id;
    }
    void DestroyTimer(int id) override
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_timers.erase(id);
    }
    // Moves the clock on by ms, firing every timer that falls due on the way, in time order.
    void Advance(int64_t ms)
    {
        int64_t end;
        {
            std::lock_guard<std::mutex> l(m_mutex);
            end = m_now + ms;
        }
        for (;;) {
            qbx::DRef<qbx::DTimerHandler> handler;
            int id = -1;
            {
                std::lock_guard<std::mutex> l(m_mutex);
                int64_t due = end + 1;
                for (auto& t : m_timers)
                    if (t.second.next <= end && t.second.next < due) {
                        due = t.second.next;
                        id = t.first;
                    }
                if (id < 0) {
                    m_now = end;
                    return;
                }
                Timer& t = m_timers[id];
                m_now = due;
                t.next += t.period;
                handler = t.handler;
            }
            handler->OnTimer(id);
        }
    }
    // Periods of the running timers, sorted.
    std::vector<int> Periods()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        std::vector<int> out;
        for (auto& t : m_timers)
            out.push_back(t.second.period);
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    struct Timer {
        qbx::DRef<qbx::DTimerHandler> handler;
        int period = 0;
        int64_t next = 0;
    };
    std::mutex m_mutex;
    std::map<int, Timer> m_timers;
    int64_t m_now = 0;
    int m_nextId = 1;
};

} // namespace cmstest
