#include "qbx/DHeap.h"

#include <malloc.h>

namespace qbx {

void LimitHeapArenas()
{
    mallopt(M_ARENA_MAX, 2);
}

} // namespace qbx
