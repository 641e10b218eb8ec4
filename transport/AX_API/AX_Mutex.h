#pragma once
// A plain re-entrant lock and its scoped guard with early unlock and relock.
#include <mutex>

class AX_Mutex {
public:
    AX_Mutex() = default;
    AX_Mutex(const AX_Mutex&) = delete;
    AX_Mutex& operator=(const AX_Mutex&) = delete;

    int Lock()
    {
        m_mutex.lock();
        return 0;
    }
    int Unlock()
    {
        m_mutex.unlock();
        return 0;
    }

private:
    std::recursive_mutex m_mutex;
};

template <class Lockable>
class AX_Guard {
public:
    explicit AX_Guard(Lockable& lock) : m_lock(&lock) { m_lock->Lock(); }
    virtual ~AX_Guard()
    {
        if (m_held != -1)
            m_lock->Unlock();
    }
    AX_Guard(const AX_Guard&) = delete;
    AX_Guard& operator=(const AX_Guard&) = delete;

    // 0, or -1 when already released.
    int Unlock()
    {
        if (m_held == -1)
            return -1;
        m_lock->Unlock();
        m_held = -1;
        return 0;
    }
    // Takes the lock again after Unlock; a guard that holds it is left as it is.
    int Relock()
    {
        if (m_held == 0)
            return 0;
        m_lock->Lock();
        m_held = 0;
        return 0;
    }

private:
    Lockable* m_lock;
    int m_held = 0;
};
