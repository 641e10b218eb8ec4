#include "protocol/AX_IAddRefAble.h"

int32_t AX_IAddRefAble::addRef()
{
    return m_refCount.fetch_add(1) + 1;
}

int32_t AX_IAddRefAble::release()
{
    int32_t n = m_refCount.fetch_sub(1) - 1;
    if (n > 0)
        return n;
    delete this;
    return 0;
}
