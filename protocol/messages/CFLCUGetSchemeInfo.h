#pragma once
// "cuGetSchemeInfo" (1033): one alarm scheme with its scheme file. The
// answer's body is key=value pairs ending with "size" and "xml".
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CFLCUGetSchemeInfoRequest : public CuKvRequest<CFLCUGetSchemeInfoRequest> {
public:
    CFLCUGetSchemeInfoRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
};

class CFLCUGetSchemeInfoResponse : public CuSeparateResponse {
public:
    CFLCUGetSchemeInfoResponse();
    // Keeps a terminated copy of length bytes; null data or length 0 leaves none.
    void setData(uint32_t length, const char* data);
    // Owned body from the fields and data: 0, or -1 when a length is set
    // without data or a text holds '&' (body left as it was).
    int buildBody();
    // Fields from a received body: 0, or -1 for null text. The scheme file
    // ("xml") lands in a zero-filled buffer of the body's length: the "size"
    // bytes after "xml=" when a "size" pair came before it and they end the
    // body or a '&' follows, else the value up to the next '&', trimmed.
    // "size" sets the data length, which may pass the buffer (getDataCapacity()).
    int parseBody(const char* text, int length);

    const char* getData() const { return m_data.get(); }
    uint32_t getDataLength() const { return dataLength; }
    size_t getDataCapacity() const { return m_data.held() ? m_data.capacity() - 1 : 0; }
    const char* getBody() const { return m_body.get(); }
    int getBodyLength() const { return int(m_body.length()); }

    uint32_t dataLength = 0;
    uint32_t id = 0;
    char schemename[256] = {0};
    uint32_t templateid = 0;
    char desc[512] = {0};
    uint32_t status = 0;

private:
    void bind(CuFieldSet& fs);

    CuOwnedText m_data;
    CuOwnedText m_body;
};
