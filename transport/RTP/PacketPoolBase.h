#pragma once
// What the RTP and RTCP packet pools share: the list of idle packets under a
// lock with a limit, and the one shared pool of each kind.
#include <deque>
#include <mutex>

#include "transport/AX_API/CNewMutex.h"

template <class Packet>
class PacketPoolBase {
public:
    void SetLimit(int n) { m_limit = n; }

    void Clear()
    {
        CNewMutexGuard g(&m_lock);
        for (Packet* p : m_idle)
            delete p;
        m_idle.clear();
    }

protected:
    // An idle packet, or nullptr when there is none.
    Packet* TakeIdle()
    {
        CNewMutexGuard g(&m_lock);
        if (m_idle.empty())
            return nullptr;
        Packet* p = m_idle.front();
        m_idle.pop_front();
        return p;
    }

    // Keeps the packet for reuse; false when the pool is full.
    bool KeepIdle(Packet* packet)
    {
        CNewMutexGuard g(&m_lock);
        if (static_cast<int>(m_idle.size()) >= m_limit)
            return false;
        m_idle.push_back(packet);
        return true;
    }

    int CountIdle()
    {
        CNewMutexGuard g(&m_lock);
        return static_cast<int>(m_idle.size());
    }

private:
    std::deque<Packet*> m_idle;
    CThreadMutex m_lock;
    int m_limit = 10000;
};

// The one pool of a kind, made on first use and deleted on release.
template <class Pool>
class SharedPoolSlot {
public:
    template <class Make>
    static Pool* Get(Make make)
    {
        std::lock_guard<std::mutex> g(s_lock);
        if (!s_pool)
            s_pool = make();
        return s_pool;
    }

    template <class Destroy>
    static void Reset(Destroy destroy)
    {
        std::lock_guard<std::mutex> g(s_lock);
        destroy(s_pool);
        s_pool = nullptr;
    }

private:
    static std::mutex s_lock;
    static Pool* s_pool;
};

template <class Pool>
std::mutex SharedPoolSlot<Pool>::s_lock;
template <class Pool>
Pool* SharedPoolSlot<Pool>::s_pool = nullptr;
