#include "protocol/messages/CFLCUQueryPoint.h"

#include <cstring>
#include <string>

CFLCUQueryPointRequest::CFLCUQueryPointRequest() : CuKvRequest(OP_cuQueryPoint, 256, 512) {}

void CFLCUQueryPointRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("channelno", channelno);
    fs.add("cameraid", cameraid);
    fs.add("devid", devid);
}

CFLCUQueryPointResponse::CFLCUQueryPointResponse()
{
    setOperation(OP_cuQueryPoint);
}

// Fixed binary entries (a code byte, a 3-byte mark, a 32-byte name), not text pairs.
int CFLCUQueryPointResponse::encode()
{
    char* b = bodyBuffer();
    memset(b, 0, HTTPCommon::kBodySize);
    size_t n = count < kMaxEntries ? count : kMaxEntries;
    for (size_t i = 0; i < n; ++i) {
        char* e = b + i * kEntrySize;
        e[0] = (char)points[i].code;
        memcpy(e + 1, points[i].mark, cuTextLen(points[i].mark, sizeof points[i].mark));
        memcpy(e + 4, points[i].name, cuTextLen(points[i].name, sizeof points[i].name));
    }
    CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, (int)(n * kEntrySize));
    return encodeResponse();
}

int CFLCUQueryPointResponse::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_SHORT, -2);
    if (rc < 0)
        return rc;
    size_t have = (size_t)bodyLength();
    size_t cl = HTTPCommon::contentLength() > 0 ? (size_t)HTTPCommon::contentLength() : 0;
    size_t n = (have < cl ? have : cl) / kEntrySize;
    if (n > kMaxEntries)
        n = kMaxEntries;
    const char* b = body();
    for (size_t i = 0; i < n; ++i) {
        const char* e = b + i * kEntrySize;
        points[i].code = (uint8_t)e[0];
        std::string mark(e + 1, strnlen(e + 1, 3));
        std::string name(e + 4, strnlen(e + 4, 32));
        cuCopyText(points[i].mark, sizeof points[i].mark, mark.c_str());
        cuCopyText(points[i].name, sizeof points[i].name, name.c_str());
    }
    count = (uint8_t)n;
    return rc;
}
