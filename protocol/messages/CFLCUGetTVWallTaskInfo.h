#pragma once
// "gettvwalltaskinfo" (373): the content of one TV-wall task. The answer's
// body is "count=<n>&data=<task text>", the data running to the end of the
// body (it may hold '&' and '=').
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CFLCUGetTVWallTaskInfoRequest : public CuKvRequest<CFLCUGetTVWallTaskInfoRequest> {
public:
    CFLCUGetTVWallTaskInfoRequest();
    void bind(CuFieldSet& fs);

    uint32_t taskId = 0;
    uint32_t tvwallId = 0;
    char deviceCode[64] = {0};
    uint32_t type = 0;

protected:
    // The same body under another operation ("gettvwalltaskinfocms").
    explicit CFLCUGetTVWallTaskInfoRequest(uint32_t op) : CuKvRequest(op, 128, 128) {}
};

class CFLCUGetTVWallTaskInfoResponse : public CuSeparateResponse {
public:
    CFLCUGetTVWallTaskInfoResponse();
    // Keeps a terminated copy of length bytes; null data or length 0 clears
    // the data and sets count 0.
    void setData(uint32_t length, const char* data);
    // Owned body from count and data: 0, or -1 when count is set without data.
    int buildBody();
    // count and data from a received body: 0, -1 for null text.
    int parseBody(uint32_t length, const char* text);

    uint32_t getCount() const { return count; }
    const char* getData() const { return m_data.get(); }
    // Bytes of data held (never more than the body carried).
    uint32_t getDataLength() const { return uint32_t(m_data.length()); }
    const char* getBody() const { return m_body.get(); }
    int getBodyLength() const { return int(m_body.length()); }

    uint32_t count = 0;

protected:
    // keepBody false: parseBody keeps no copy of the received body.
    CFLCUGetTVWallTaskInfoResponse(uint32_t op, bool keepBody) : CuSeparateResponse(op), m_keepBody(keepBody) {}

private:
    bool m_keepBody = true;
    CuOwnedText m_data;
    CuOwnedText m_body;
};
