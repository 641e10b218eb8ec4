#include "streamparser/MKVEbmlHeader.h"

#include "streamparser/MKVEbml.h"

int CMKVEbmlHeader::Read(const uint8_t* payload, int64_t size)
{
    int children = 0;
    ForEachEbmlChild(payload, size, [&](const EbmlHead&, const uint8_t*, int64_t) { ++children; });
    return children;
}
