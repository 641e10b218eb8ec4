#include "sdk/Module/KeptBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace Pavo {

bool KeptBuffer::Reserve(size_t n, size_t keep)
{
    if (size >= n)
        return true;
    std::unique_ptr<char[]> grown(new (std::nothrow) char[n]);
    if (!grown)
        return false;
    if (keep && size)
        memcpy(grown.get(), bytes.get(), std::min(keep, size));
    bytes = std::move(grown);
    size = n;
    return true;
}

void KeptBuffer::Shrink(size_t n)
{
    if (size > n) {
        bytes.reset();
        size = 0;
        Reserve(n, 0);
    }
    if (!bytes)
        return;
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t start = (uintptr_t(bytes.get()) + page - 1) & ~(page - 1);
    const uintptr_t end = (uintptr_t(bytes.get()) + size) & ~(page - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
}

} // namespace Pavo
