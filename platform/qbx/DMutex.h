#pragma once
// Re-entrant mutex for the holding thread, and its scope guard.
#include <mutex>

namespace qbx {

class DMutex {
public:
    DMutex() = default;
    DMutex(const DMutex&) = delete;
    DMutex& operator=(const DMutex&) = delete;
    void Lock() { m_mutex.lock(); }
    void Unlock() { m_mutex.unlock(); }
    bool TryLock() { return m_mutex.try_lock(); }
    // For std::lock_guard / std::unique_lock and condition_variable_any.
    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }
    bool try_lock() { return m_mutex.try_lock(); }

private:
    std::recursive_mutex m_mutex;
};

class DMutexGuard {
public:
    explicit DMutexGuard(DMutex& m) : m_mutex(&m) { m_mutex->Lock(); }
    explicit DMutexGuard(DMutex* m) : m_mutex(m)
    {
        if (m_mutex)
            m_mutex->Lock();
    }
    ~DMutexGuard()
    {
        if (m_mutex)
            m_mutex->Unlock();
    }
    DMutexGuard(const DMutexGuard&) = delete;
    DMutexGuard& operator=(const DMutexGuard&) = delete;

private:
    DMutex* m_mutex;
};

} // namespace qbx
