#include "protocol/MessageStorage.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TOLVA_MESSAGE_STORAGE_DIRECT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define TOLVA_MESSAGE_STORAGE_DIRECT 1
#endif
#endif

namespace {

#ifndef TOLVA_MESSAGE_STORAGE_DIRECT

struct Kept {
    void* block;
    size_t size;
};

// Plain data: still readable while the thread's destructors run.
thread_local Kept t_kept[MessageStorage::kKeptBlocks];
thread_local bool t_closed;

// Gives the kept blocks back to the heap when the thread ends; blocks freed
// after that go straight to the heap.
struct KeptReaper {
    bool armed = false;
    ~KeptReaper()
    {
        t_closed = true;
        DropKept();
    }
    static void DropKept()
    {
        for (Kept& k : t_kept) {
            ::operator delete(k.block, std::nothrow);
            k.block = nullptr;
        }
    }
};
thread_local KeptReaper t_reaper;

#endif

} // namespace

void MessageStorage::releaseKept() noexcept
{
#ifndef TOLVA_MESSAGE_STORAGE_DIRECT
    KeptReaper::DropKept();
#endif
}

void* MessageStorage::allocate(size_t size) noexcept
{
#ifndef TOLVA_MESSAGE_STORAGE_DIRECT
    for (Kept& k : t_kept) {
        if (k.block && k.size == size) {
            void* b = k.block;
            k.block = nullptr;
            return b;
        }
    }
#endif
    return ::operator new(size, std::nothrow);
}

void MessageStorage::free(void* block, size_t size) noexcept
{
    if (!block)
        return;
#ifndef TOLVA_MESSAGE_STORAGE_DIRECT
    if (!t_closed) {
        for (Kept& k : t_kept) {
            if (!k.block) {
                t_reaper.armed = true;
                k.block = block;
                k.size = size;
                return;
            }
        }
    }
#else
    (void)size;
#endif
    ::operator delete(block, std::nothrow);
}
