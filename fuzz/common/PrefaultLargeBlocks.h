#pragma once
// The sanitizer's allocator maps each block of 128 KB or more afresh (a
// decoder's context, its tables) and each of its pages then costs a fault
// when first written. A malloc hook has the kernel map a new large block's
// pages in one call instead.
#include <sanitizer/allocator_interface.h>
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace fuzzkit {

// Left out of the coverage: it runs at every allocation and is no part of the target.
__attribute__((no_sanitize("coverage"))) inline void PrefaultBlock(const volatile void* block, size_t size)
{
    if (size < (size_t(128) << 10))
        return;
    const uintptr_t page = 4096;
    const uintptr_t start = reinterpret_cast<uintptr_t>(block) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + size + page - 1) & ~(page - 1);
    madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
}

__attribute__((no_sanitize("coverage"))) inline void NothingOnFree(const volatile void*) {}

// Once, before the target makes its first thread (the sanitizer takes a
// malloc hook only with a free hook).
inline void PrefaultLargeBlocks()
{
    __sanitizer_install_malloc_and_free_hooks(&PrefaultBlock, &NothingOnFree);
}

} // namespace fuzzkit
