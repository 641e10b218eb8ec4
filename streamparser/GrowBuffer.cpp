#include "streamparser/GrowBuffer.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "streamparser/SPFrameInfo.h"

int GrowBuffer::Allocate(int32_t n)
{
    Free();
    if (n < 0)
        return SP_ERR_NO_MEMORY;
    uint8_t* p = static_cast<uint8_t*>(std::calloc(n > 0 ? n : 1, 1));
    if (!p)
        return SP_ERR_NO_MEMORY;
    data = p;
    capacity = n;
    return 0;
}

int GrowBuffer::Append(const void* source, int32_t n)
{
    if (!source || n < 0)
        return SP_ERR_NULL_PARAM;
    if (static_cast<int64_t>(length) + n > capacity)
        return SP_ERR_OVERFLOW;
    if (!data)
        return SP_ERR_NO_MEMORY;
    if (n > 0)
        std::memcpy(data + length, source, static_cast<size_t>(n));
    length += n;
    return 0;
}

int GrowBuffer::Grow()
{
    if (capacity == 0)
        return Allocate(kFirstCapacity);
    int64_t next = capacity > 256000 ? static_cast<int64_t>(capacity) + 65536 : static_cast<int64_t>(capacity) * 2;
    if (next > INT32_MAX)
        return SP_ERR_NO_MEMORY;
    // The new array is made before the old one goes, so a failure keeps the bytes.
    uint8_t* p = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(next)));
    if (!p)
        return SP_ERR_NO_MEMORY;
    if (data && length > 0)
        std::memcpy(p, data, static_cast<size_t>(length));
    std::free(data);
    data = p;
    capacity = static_cast<int32_t>(next);
    return 0;
}

int GrowBuffer::AppendGrowing(const void* source, int32_t n)
{
    if (!source || n < 0)
        return SP_ERR_NULL_PARAM;
    if (n == 0)
        return 0;
    if (GrowTo(static_cast<int64_t>(length) + n) != 0)
        return SP_ERR_NO_MEMORY;
    return Append(source, n);
}

int GrowBuffer::GrowTo(int64_t n)
{
    if (data && capacity >= n)
        return 0;
    if (n > INT32_MAX)
        return SP_ERR_NO_MEMORY;
    // The capacity that as many Grow steps would reach, reached with one copy.
    int64_t next = capacity;
    do {
        next = next == 0 ? kFirstCapacity : next > 256000 ? next + 65536 : next * 2;
        if (next > INT32_MAX)
            return SP_ERR_NO_MEMORY;
    } while (next < n);
    uint8_t* p = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(next)));
    if (!p)
        return SP_ERR_NO_MEMORY;
    if (data && length > 0)
        std::memcpy(p, data, static_cast<size_t>(length));
    std::free(data);
    data = p;
    capacity = static_cast<int32_t>(next);
    return 0;
}

void GrowBuffer::Swap(GrowBuffer& other)
{
    std::swap(data, other.data);
    std::swap(capacity, other.capacity);
    std::swap(length, other.length);
}

uint8_t* GrowBuffer::Release(int32_t n)
{
    if (!data || length <= 0)
        return nullptr;
    // Cut in place: the tail goes back to the heap, where the next array may
    // find it.
    uint8_t* out = data;
    if (length < capacity)
        if (uint8_t* cut = static_cast<uint8_t*>(std::realloc(data, static_cast<size_t>(length))))
            out = cut;
    data = n > 0 ? static_cast<uint8_t*>(std::malloc(static_cast<size_t>(n))) : nullptr;
    capacity = data ? n : 0;
    length = 0;
    return out;
}

int GrowBuffer::Reserve(int32_t n)
{
    if (n < 0)
        return SP_ERR_NULL_PARAM;
    return GrowTo(n);
}

void GrowBuffer::Free()
{
    std::free(data);
    data = nullptr;
    capacity = 0;
    length = 0;
}
