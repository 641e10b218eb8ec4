#pragma once
// "issciTimePlayback" (341): an iSCSI playback by time over a list of
// record blocks; the record body (root "xml": "other" with the request's
// values, then "BLOCK" with a "List" per block) is built and read apart.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/CuMediaAnswer.h"
#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

struct IscsiBlockRecord {
    uint32_t id = 0;
    uint32_t streamid = 0;
    uint32_t recycleTimestamp = 0;
    uint32_t beginTimestamp = 0;
    uint32_t endTimestamp = 0;
    uint32_t isLocked = 0;
};

class CFLIscsiPlaybackByTimeRequest : public CuSeparateRequest {
public:
    CFLIscsiPlaybackByTimeRequest();
    // URI only: no content type, Content-Length 0 unless set.
    int encode() override;
    // 0 with content type 5; -1 on a cursor error (the body unchanged).
    int buildBody();
    // 0, or -1 on a cursor error (records read before it stay).
    int parseBody(const char* text, int length);
    const char* getBody() const { return m_body.get(); }
    uint32_t getBodyLength() const { return m_bodyLength; }

    uint32_t id = 0;
    char cameraid[64] = {0};
    uint16_t streamtype = 0;
    uint32_t begintime = 0;
    uint32_t endtime = 0;
    char diskid[128] = {0};
    uint32_t size = 0;
    std::vector<IscsiBlockRecord> blocks;

private:
    CuOwnedText m_body;
    uint32_t m_bodyLength = 0;
};

// Read: "token", "url", "prot", "session", all required; no "useless".
class CFLIscsiPlaybackByTimeResponse : public CuMediaAnswer {
public:
    CFLIscsiPlaybackByTimeResponse();
};
