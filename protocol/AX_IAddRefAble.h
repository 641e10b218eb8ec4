#pragma once
// Interlocked reference count of the protocol and transport objects.
// A new object has count 0; the release that brings the count to 0 or below
// destroys it, so an object that was never referenced dies on one release.
#include <atomic>
#include <cstdint>

class AX_IAddRefAble {
public:
    AX_IAddRefAble() : m_refCount(0) {}
    virtual ~AX_IAddRefAble() = default;

    // Returns the new count.
    virtual int32_t addRef();
    // Returns the new count when it is above 0; otherwise destroys the object and returns 0.
    virtual int32_t release();
    // The first reference to an object no other thread can reach yet (count
    // 0, just made): taken without an interlocked step.
    void addFirstRef() { m_refCount.store(1, std::memory_order_relaxed); }

    int32_t refCount() const { return m_refCount.load(); }

private:
    AX_IAddRefAble(const AX_IAddRefAble&) = delete;
    AX_IAddRefAble& operator=(const AX_IAddRefAble&) = delete;
    std::atomic<int32_t> m_refCount;
};
