#pragma once
// Memory for the nodes and long texts a load makes: while a SlabScope lives
// on a thread, each allocation there is cut from a large block of that
// thread (a pointer bump) instead of taken from the heap one by one, and a
// block goes back to the heap when the last piece cut from it is freed.
// Elsewhere pieces come from the heap. Any thread may free any piece.
#include <cstddef>

namespace Zqo {

void* SlabAlloc(size_t size);
void SlabFree(void* p);

class SlabScope {
public:
    SlabScope();
    ~SlabScope();
    SlabScope(const SlabScope&) = delete;
    SlabScope& operator=(const SlabScope&) = delete;
};

// Class allocation functions for node kinds (alignment up to 16).
#define ZQO_SLAB_ALLOCATED                                                                                             \
    static void* operator new(size_t size)                                                                             \
    {                                                                                                                  \
        return ::Zqo::SlabAlloc(size);                                                                                 \
    }                                                                                                                  \
    static void operator delete(void* p)                                                                               \
    {                                                                                                                  \
        ::Zqo::SlabFree(p);                                                                                            \
    }

} // namespace Zqo
