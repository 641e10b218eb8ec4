#pragma once
// Lockable objects of the transport, shared by reference count.
#include <mutex>

#include "protocol/AX_IAddRefAble.h"

class CNewMutex : public AX_IAddRefAble {
public:
    virtual int Lock() = 0;
    virtual int Unlock() = 0;
};

// Never blocks: for objects driven by one thread.
class CNullMutex : public CNewMutex {
public:
    int Lock() override { return 0; }
    int Unlock() override { return 0; }
};

// Re-entrant for the owning thread.
class CThreadMutex : public CNewMutex {
public:
    int Lock() override
    {
        m_mutex.lock();
        return 0;
    }
    int Unlock() override
    {
        m_mutex.unlock();
        return 0;
    }

private:
    std::recursive_mutex m_mutex;
};

// Scoped lock of a CNewMutex.
class CNewMutexGuard {
public:
    explicit CNewMutexGuard(CNewMutex* m) : m_mutex(m) { m_mutex->Lock(); }
    ~CNewMutexGuard() { m_mutex->Unlock(); }
    CNewMutexGuard(const CNewMutexGuard&) = delete;
    CNewMutexGuard& operator=(const CNewMutexGuard&) = delete;

private:
    CNewMutex* m_mutex;
};
