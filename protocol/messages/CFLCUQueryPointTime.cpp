#include "protocol/messages/CFLCUQueryPointTime.h"

#include <cstring>

CFLCUQueryPointTimeRequest::CFLCUQueryPointTimeRequest() : CuKvRequest(OP_queryPointTime, 256, 512) {}

void CFLCUQueryPointTimeRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("channelno", channelno);
    fs.add("cameraid", cameraid);
    fs.add("devid", devid);
}

CFLCUQueryPointTimeResponse::CFLCUQueryPointTimeResponse() : CuSeparateResponse(OP_queryPointTime) {}

int CFLCUQueryPointTimeResponse::encode()
{
    char* b = bodyBuffer();
    size_t n = count < kMaxEntries ? count : kMaxEntries;
    memset(b, 0, n * kEntrySize);
    for (size_t i = 0; i < n; ++i) {
        char* e = b + i * kEntrySize;
        e[0] = char(points[i].code);
        memcpy(e + 1, points[i].mark, 3);
        memcpy(e + 4, points[i].name, 32);
        memcpy(e + 36, points[i].beginTime, 32);
        memcpy(e + 68, points[i].endTime, 32);
    }
    CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, int(n * kEntrySize));
    return encodeResponse();
}

int CFLCUQueryPointTimeResponse::parseBody(const char* data, int length)
{
    if (!data || length < 0)
        return -1;
    size_t held = size_t(length) / kEntrySize;
    size_t n = held < kMaxEntries ? held : kMaxEntries;
    for (size_t i = 0; i < n; ++i) {
        const char* e = data + i * kEntrySize;
        CuTimedPresetEntry& p = points[i];
        p.code = uint8_t(e[0]);
        memcpy(p.mark, e + 1, 3);
        memcpy(p.name, e + 4, 32);
        memcpy(p.beginTime, e + 36, 32);
        memcpy(p.endTime, e + 68, 32);
    }
    count = uint8_t(n);
    return int(held);
}
