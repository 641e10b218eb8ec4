#pragma once
// A plain re-entrant lock and its scoped guard with early unlock and relock.
#include <pthread.h>

class AX_Mutex {
public:
    AX_Mutex() { InitSection(); }
    ~AX_Mutex() { Destroy(); }
    AX_Mutex(const AX_Mutex&) = delete;
    AX_Mutex& operator=(const AX_Mutex&) = delete;

    int Lock() { return pthread_mutex_lock(&m_section) == 0 ? 0 : -1; }
    int Unlock() { return pthread_mutex_unlock(&m_section) == 0 ? 0 : -1; }

    // Deletes the section once: a second call does nothing.
    int Destroy()
    {
        if (m_destroyed == 0)
            DeleteSection();
        return 0;
    }
    // A new section, whatever the state; a held one must be deleted first.
    void InitSection()
    {
        pthread_mutexattr_t attr;
        pthread_mutexattr_init(&attr);
        pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
        pthread_mutex_init(&m_section, &attr);
        pthread_mutexattr_destroy(&attr);
        m_destroyed = 0;
    }
    // Deletes the section, whatever the state; the destructor then leaves it.
    void DeleteSection()
    {
        pthread_mutex_destroy(&m_section);
        m_destroyed = 1;
    }

private:
    pthread_mutex_t m_section;
    int m_destroyed = 0;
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
