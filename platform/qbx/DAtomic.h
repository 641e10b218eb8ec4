#pragma once
#include <atomic>
#include <cstdint>

namespace qbx {

// Interlocked 32-bit counter.
class DAtomic {
public:
    explicit DAtomic(int32_t v = 0) : m_value(v) {}
    int32_t Inc() { return m_value.fetch_add(1) + 1; } // returns the new value
    int32_t Dec() { return m_value.fetch_sub(1) - 1; } // returns the new value
    int32_t Add(int32_t n) { return m_value.fetch_add(n) + n; }
    int32_t Get() const { return m_value.load(); }
    void Set(int32_t v) { m_value.store(v); }

private:
    std::atomic<int32_t> m_value;
};

} // namespace qbx
