#pragma once
// Process-wide table of stream and file handles (1..1023, 0 = none).
#include <atomic>
#include <mutex>

#include "streamparser/SPInterfaces.h"

// A lock over one heap-allocated mutex; lock and unlock do nothing when the
// allocation failed.
class CSFMutex {
public:
    CSFMutex();
    ~CSFMutex();
    CSFMutex(const CSFMutex&) = delete;
    CSFMutex& operator=(const CSFMutex&) = delete;
    void Lock();
    void Unlock();

private:
    std::mutex* m_mutex;
};

class CSFAutoMutexLock {
public:
    explicit CSFAutoMutexLock(CSFMutex& m) : m_mutex(&m) { m_mutex->Lock(); }
    ~CSFAutoMutexLock() { Unlock(); }
    void Unlock()
    {
        if (m_mutex) {
            m_mutex->Unlock();
            m_mutex = nullptr;
        }
    }
    CSFAutoMutexLock(const CSFAutoMutexLock&) = delete;
    CSFAutoMutexLock& operator=(const CSFAutoMutexLock&) = delete;

private:
    CSFMutex* m_mutex;
};

class CHandleMgr {
public:
    enum { kSlots = 1024, kKindStream = 1, kKindFile = 2, kKindFree = -1 };

    static CHandleMgr& Instance();

    CHandleMgr();
    ~CHandleMgr();
    CHandleMgr(const CHandleMgr&) = delete;
    CHandleMgr& operator=(const CHandleMgr&) = delete;

    // New handle (lowest free first) or -1 when the table is full.
    int AddHandle(IGetError* object, int kind);
    // The object with one more reference, or null for a bad handle or kind.
    IGetError* LookupStream(int handle) { return Lookup(handle, kKindStream); }
    IGetError* LookupFile(int handle) { return Lookup(handle, kKindFile); }
    // Either kind (SP_Close, SP_GetLastError).
    IGetError* LookupAny(int handle) { return Lookup(handle, 0); }
    // Gives one reference back; the object is deleted when none is left.
    bool ReleaseHandle(int handle);
    // The object's last error under the slot's lock; 1 for an invalid handle.
    int GetLastError(int handle);

private:
    struct Slot {
        CSFMutex mutex;
        std::atomic<IGetError*> object{nullptr};
        int kind = kKindFree;
        int refs = -1;
    };
    IGetError* Lookup(int handle, int kind);
    void FreeSlot(Slot& slot);

    Slot m_slots[kSlots];
};

// Keeps one looked-up reference and gives it back on scope exit.
class CHandleRef {
public:
    CHandleRef(int handle, IGetError* object) : m_handle(handle), m_object(object) {}
    ~CHandleRef()
    {
        if (m_object)
            CHandleMgr::Instance().ReleaseHandle(m_handle);
    }
    CHandleRef(const CHandleRef&) = delete;
    CHandleRef& operator=(const CHandleRef&) = delete;
    IGetError* get() const { return m_object; }

private:
    int m_handle;
    IGetError* m_object;
};
