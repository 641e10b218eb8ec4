#include "qbx/DHeap.h"

#include <malloc.h>

namespace qbx {

void LimitHeapArenas(int count)
{
    mallopt(M_ARENA_MAX, count > 0 ? count : 1);
}

void MapLargeBlocks(int bytes)
{
    mallopt(M_MMAP_THRESHOLD, bytes);
}

} // namespace qbx
