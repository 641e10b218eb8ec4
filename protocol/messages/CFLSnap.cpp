#include "protocol/messages/CFLSnap.h"

#include <cstring>
#include <string>

CFLSnapRequest::CFLSnapRequest() : CuKvRequest(OP_startSnap, 192, 1024) {}

void CFLSnapRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid);
    fs.add("snapType", snapType);
    fs.add("snapStorePath", snapStorePath);
    fs.add("snapPixel", snapPixel);
}

CFLSnapResponse::CFLSnapResponse() : CuSeparateResponse(OP_startSnap) {}

int CFLSnapResponse::packBody()
{
    int32_t pic = picture && pictureLength >= 1 ? pictureLength : 0;
    uint32_t words[4] = {12, headerValue1, headerValue2, (uint32_t)pictureLength};
    std::string b((const char*)words, sizeof words);
    if (pic)
        b.append(picture, (size_t)pic);
    m_body.set(b.data(), b.size());
    m_bodyLength = (int32_t)b.size();
    return 0;
}

int CFLSnapResponse::unpackBody(const char* bytes, int n)
{
    if (!bytes || n < 1)
        return -1;
    m_body.set(bytes, (size_t)n);
    m_bodyLength = n;
    if (n < 4)
        return -2;
    uint32_t w[4] = {0, 0, 0, 0};
    memcpy(&w[0], bytes, 4);
    // The header words must lie within the bytes given.
    if ((uint64_t)n - 4 < w[0] || n < 16)
        return -3;
    memcpy(w, bytes, sizeof w);
    headerValue1 = w[1];
    headerValue2 = w[2];
    pictureLength = (int32_t)w[3];
    if (pictureLength >= 1) {
        if ((uint64_t)n - 16 < (uint64_t)pictureLength)
            return -4;
        picture = m_body.get() + 16;
    }
    return 0;
}
