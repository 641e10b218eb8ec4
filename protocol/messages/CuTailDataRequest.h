#pragma once
// Requests whose body ends in a data text ("count" and "data" last), built
// and read apart from the message. D binds its own fields; Pairs is how many
// pairs are read, the data's last.
#include <cstdint>

#include "protocol/messages/CuDataRequest.h"
#include "protocol/messages/CuMessage.h"

template <class D, int Pairs>
class CuTailDataRequest : public CuDataRequest {
public:
    void setData(const char* bytes, uint32_t length) { keepData(bytes, length); }
    uint32_t getDataLength() const { return count; }
    // 0; -1 when a data length is set without data or a text holds '&'
    // (the previous body stays).
    int buildBody()
    {
        CuFieldSet fs;
        static_cast<D*>(this)->bind(fs);
        return writeTailBody(fs);
    }
    // At most Pairs - 1 pairs, then the rest (the data may hold '&'); values
    // kept as they stand. -1 for no text.
    int parseBody(const char* text, uint32_t length)
    {
        if (!text)
            return -1;
        CuFieldSet fs;
        static_cast<D*>(this)->bind(fs);
        readTailBody(text, length, Pairs, fs);
        return 0;
    }

protected:
    explicit CuTailDataRequest(uint32_t op) : CuDataRequest(op) {}
};

// The same, sent to the function servers: content type 5 with the body
// travelling apart, and a received body kept as a whole besides its fields.
template <class D, int Pairs>
class CuKeptTailRequest : public CuTailDataRequest<D, Pairs> {
public:
    int encode() override
    {
        this->setContentTypeCode(HTTP_CT_OCTET_STREAM);
        return this->encodeRequest();
    }
    int parseBody(const char* text, int length)
    {
        if (!text)
            return -1;
        size_t n = length > 0 ? (size_t)length : 0;
        this->m_body.set(text, n);
        this->m_bodyLength = (uint32_t)n;
        return CuTailDataRequest<D, Pairs>::parseBody(text, uint32_t(n));
    }

protected:
    explicit CuKeptTailRequest(uint32_t op) : CuTailDataRequest<D, Pairs>(op) {}
};
