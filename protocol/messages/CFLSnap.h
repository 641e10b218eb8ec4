#pragma once
// "startSnap" (102): takes a snapshot of a camera; the answer carries the
// picture as a binary body (a 16-byte header of host-order words, then the bytes).
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CFLSnapRequest : public CuKvRequest<CFLSnapRequest> {
public:
    CFLSnapRequest();
    void bind(CuFieldSet& fs);

    char cameraid[64] = {0};
    uint32_t snapType = 1;
    char snapStorePath[256] = {0};
    uint32_t snapPixel = 0;
};

class CFLSnapResponse : public CuSeparateResponse {
public:
    CFLSnapResponse();

    // The body: 12, header value 1, header value 2, picture length, the picture. 0.
    int packBody();
    // -1 no bytes, -2 fewer than 4, -3 fewer than the first word announces,
    // -4 fewer picture bytes than announced; 0 with the picture pointing into the body.
    int unpackBody(const char* bytes, int n);
    const char* getBody() const { return m_body.get(); }
    int32_t getBodyLength() const { return m_bodyLength; }

    uint32_t headerValue1 = 0;
    uint32_t headerValue2 = 1;
    int32_t pictureLength = 0;
    const char* picture = nullptr;

private:
    CuOwnedText m_body;
    int32_t m_bodyLength = 0;
};
