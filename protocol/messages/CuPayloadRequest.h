#pragma once
// A separate-body request whose body is the class's key=value pairs, each
// followed by '&', then "<data key>=" and a data block verbatim (notes and
// common sentences of the interrogation feature). The session sends the
// body up to its first zero byte.
#include <cstddef>
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CuPayloadRequest : public CuSeparateRequest {
public:
    // Keeps a copy of length bytes; null data or length 0 keeps none.
    void setData(const char* data, uint32_t length) { m_dataLength = m_data.keep(data, length); }
    uint32_t getDataLength() const { return m_dataLength; }
    // The body from the pairs and the data: 0, or -1 when a value holds '&',
    // '=', CR or LF.
    int buildBody();
    const char* getBody() const { return m_body.get(); }
    int getBodyLength() const { return int(m_body.textLength()); }

protected:
    CuPayloadRequest(uint32_t op, const char* dataKey) : CuSeparateRequest(op), m_dataKey(dataKey) {}
    virtual void bindPairs(CuFieldSet& fs) = 0;

private:
    const char* m_dataKey;
    CuOwnedText m_data;
    uint32_t m_dataLength = 0;
    CuOwnedText m_body;
};
