#include "protocol/AX_IAddRefAble.h"

int32_t AX_IAddRefAble::addRef()
{
    return m_refCount.fetch_add(1) + 1;
}

int32_t AX_IAddRefAble::release()
{
    // The last holder needs no interlocked step: no one else holds a
    // reference that could be added to or given back meanwhile.
    if (m_refCount.load(std::memory_order_acquire) <= 1) {
        delete this;
        return 0;
    }
    int32_t n = m_refCount.fetch_sub(1) - 1;
    if (n > 0)
        return n;
    delete this;
    return 0;
}
