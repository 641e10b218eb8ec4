#pragma once
// Reference-counted object: created with a count of 1, deleted by the release
// that brings the count to 0.
#include <atomic>
#include <utility>

namespace qbx {

class DRefObj {
public:
    DRefObj() : m_refs(1) {}
    long addref() { return m_refs.fetch_add(1) + 1; }
    long release()
    {
        long n = m_refs.fetch_sub(1) - 1;
        if (n == 0)
            destroy();
        return n;
    }
    long refcount() const { return m_refs.load(); }
    virtual const char* GetObjInfo() const { return "DRefObj"; }

protected:
    virtual ~DRefObj() = default;
    virtual void destroy() { delete this; }

private:
    DRefObj(const DRefObj&) = delete;
    DRefObj& operator=(const DRefObj&) = delete;
    std::atomic<long> m_refs;
};

// Counted reference: holds one reference of a DRefObj-derived object.
template <class T>
class DRef {
public:
    DRef() = default;
    // Adopts the caller's reference (no addref).
    static DRef adopt(T* p)
    {
        DRef r;
        r.m_p = p;
        return r;
    }
    // Takes a new reference.
    explicit DRef(T* p) : m_p(p)
    {
        if (m_p)
            m_p->addref();
    }
    DRef(const DRef& o) : m_p(o.m_p)
    {
        if (m_p)
            m_p->addref();
    }
    DRef(DRef&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
    ~DRef()
    {
        if (m_p)
            m_p->release();
    }
    DRef& operator=(DRef o)
    {
        std::swap(m_p, o.m_p);
        return *this;
    }
    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    // Gives the held reference to the caller.
    T* detach()
    {
        T* p = m_p;
        m_p = nullptr;
        return p;
    }
    void reset()
    {
        if (m_p)
            m_p->release();
        m_p = nullptr;
    }

private:
    T* m_p = nullptr;
};

} // namespace qbx
