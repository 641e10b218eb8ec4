#pragma once
// "getTVWallConfigInfo" (356): a TV-wall configuration the central server
// pushes to a video-device peer. The separate body holds the pairs "parm1",
// "strmsg1", "count", then "data=<data>" to the end of the body (the data
// may hold '&').
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CFLCUGetTVWallConfigRequest : public CuSeparateRequest {
public:
    CFLCUGetTVWallConfigRequest();

    // Releases the held data; then keeps a copy of length bytes (count = length).
    void setData(const char* bytes, int length);
    const char* getData() const { return m_data.get(); }
    uint32_t getCount() const { return count; }

    // 0, or -1 when a count is set without data (nothing changes then).
    int buildBody();
    const char* getBody() const { return m_body.get(); }
    uint32_t getBodyLength() const { return m_bodyLength; }
    // Keeps a copy of length bytes of text as the body and reads its pairs;
    // -1 for no text.
    int parseBody(const char* text, int length);

    uint32_t parm1 = 0;
    char strmsg1[3072] = {0};
    uint32_t count = 0;

private:
    CuOwnedText m_data;
    CuOwnedText m_body;
    uint32_t m_bodyLength = 0;
};

// "parm1" optional, "strmsg1" required.
class CFLCUGetTVWallConfigResponse : public CuXmlResponse<CFLCUGetTVWallConfigResponse> {
public:
    CFLCUGetTVWallConfigResponse();
    void bind(CuFieldSet& fs);

    uint32_t parm1 = 0;
    char strmsg1[3072] = {0};
};
