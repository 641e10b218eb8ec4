#pragma once
// Allocator of the catalogue's result maps and lists. A search makes thousands of rows
// of several kilobytes and drops them together; their nodes are kept (up to
// kKeptBytes per node size) for the next search, which then writes into
// memory it already has instead of fresh pages of the kernel.
#include <cstddef>
#include <mutex>
#include <new>

namespace Wyn {

class RowPool {
public:
    static constexpr std::size_t kKeptBytes = 32u << 20;

    explicit RowPool(std::size_t size) : m_limit(kKeptBytes / size) {}
    void* Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Free* node = m_free;
        if (node) {
            m_free = node->next;
            --m_count;
        }
        return node;
    }
    bool Keep(void* p)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_count >= m_limit)
            return false;
        m_free = new (p) Free{m_free};
        ++m_count;
        return true;
    }

private:
    struct Free {
        Free* next;
    };
    std::mutex m_mutex;
    Free* m_free = nullptr;
    std::size_t m_count = 0;
    const std::size_t m_limit;
};

// One pool per node size, alive to the end of the process.
template <std::size_t Size>
RowPool& RowPoolOf()
{
    static RowPool* pool = new RowPool(Size);
    return *pool;
}

template <class T>
class RowAllocator {
public:
    using value_type = T;

    RowAllocator() noexcept = default;
    template <class U>
    RowAllocator(const RowAllocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t n)
    {
        if (n == 1 && kPooled)
            if (void* p = RowPoolOf<sizeof(T)>().Take())
                return static_cast<T*>(p);
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        if (n == 1 && kPooled && RowPoolOf<sizeof(T)>().Keep(p))
            return;
        ::operator delete(p);
    }

private:
    // Single nodes that can hold the free list's link and need no stricter alignment.
    static constexpr bool kPooled = sizeof(T) >= sizeof(void*) && alignof(T) <= alignof(std::max_align_t);
};

// A base for rows kept one by one on the heap (the nodes of a QList of large
// rows), taking and giving back their memory through the same pools.
template <class T>
struct PooledRow {
    static void* operator new(std::size_t n) { return RowAllocator<T>().allocate(n / sizeof(T)); }
    static void operator delete(void* p, std::size_t n) noexcept
    {
        RowAllocator<T>().deallocate(static_cast<T*>(p), n / sizeof(T));
    }
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}
};

template <class T, class U>
bool operator==(const RowAllocator<T>&, const RowAllocator<U>&) noexcept
{
    return true;
}
template <class T, class U>
bool operator!=(const RowAllocator<T>&, const RowAllocator<U>&) noexcept
{
    return false;
}

} // namespace Wyn
