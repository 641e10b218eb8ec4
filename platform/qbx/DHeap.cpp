#include "qbx/DHeap.h"

#include <malloc.h>

namespace qbx {

void LimitHeapArenas(int count)
{
    mallopt(M_ARENA_MAX, count > 0 ? count : 1);
}

} // namespace qbx
