#include "streamparser/HandleMgr.h"

#include <new>

CSFMutex::CSFMutex() : m_mutex(new (std::nothrow) std::mutex) {}

CSFMutex::~CSFMutex() { delete m_mutex; }

void CSFMutex::Lock()
{
    if (m_mutex)
        m_mutex->lock();
}

void CSFMutex::Unlock()
{
    if (m_mutex)
        m_mutex->unlock();
}

CHandleMgr& CHandleMgr::Instance()
{
    static CHandleMgr table;
    return table;
}

CHandleMgr::CHandleMgr()
{
    for (Slot& s : m_slots) {
        CSFAutoMutexLock lock(s.mutex);
        s.object = nullptr;
        s.kind = kKindFree;
        s.refs = -1;
    }
}

CHandleMgr::~CHandleMgr()
{
    for (Slot& s : m_slots) {
        CSFAutoMutexLock lock(s.mutex);
        if (s.object)
            FreeSlot(s);
    }
}

int CHandleMgr::AddHandle(IGetError* object, int kind)
{
    if (!object)
        return -1;
    for (int i = 1; i < kSlots; ++i) {
        Slot& s = m_slots[i];
        if (s.object.load(std::memory_order_acquire))
            continue;
        CSFAutoMutexLock lock(s.mutex);
        if (s.object.load(std::memory_order_relaxed))
            continue;
        s.kind = kind;
        s.refs = 1;
        s.object.store(object, std::memory_order_release);
        return i;
    }
    return -1;
}

IGetError* CHandleMgr::Lookup(int handle, int kind)
{
    if (handle < 1 || handle >= kSlots)
        return nullptr;
    Slot& s = m_slots[handle];
    if (!s.object.load(std::memory_order_acquire))
        return nullptr;
    CSFAutoMutexLock lock(s.mutex);
    IGetError* obj = s.object.load(std::memory_order_relaxed);
    if (!obj || (kind != 0 && s.kind != kind))
        return nullptr;
    ++s.refs;
    return obj;
}

bool CHandleMgr::ReleaseHandle(int handle)
{
    if (handle < 1 || handle >= kSlots)
        return false;
    Slot& s = m_slots[handle];
    if (!s.object.load(std::memory_order_acquire))
        return false;
    CSFAutoMutexLock lock(s.mutex);
    if (!s.object.load(std::memory_order_relaxed))
        return false;
    if (--s.refs < 1)
        FreeSlot(s);
    return true;
}

int CHandleMgr::GetLastError(int handle)
{
    if (handle < 1 || handle >= kSlots)
        return SP_ERR_HANDLE;
    Slot& s = m_slots[handle];
    if (!s.object.load(std::memory_order_acquire))
        return SP_ERR_HANDLE;
    CSFAutoMutexLock lock(s.mutex);
    IGetError* obj = s.object.load(std::memory_order_relaxed);
    return obj ? obj->GetLastError() : SP_ERR_HANDLE;
}

void CHandleMgr::FreeSlot(Slot& slot)
{
    IGetError* obj = slot.object.load(std::memory_order_relaxed);
    delete obj;
    slot.kind = kKindFree;
    slot.refs = -1;
    slot.object.store(nullptr, std::memory_order_release);
}
