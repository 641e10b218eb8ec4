#pragma once
// "startTimePlayback" (85): starts a playback by time; the answer gives
// its URL and session.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLTimePlayRequest : public CuKvRequest<CFLTimePlayRequest> {
public:
    CFLTimePlayRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    uint8_t source = 0;
    char cameraid[64] = {0};
    uint32_t endtime = 0;
    uint32_t token = 0;
    uint32_t streamid = 0;
    uint32_t streamtype = 0;
    uint32_t begintime = 0;
    char remoteChnlIP[64] = {0};
};

// Read: "url", "prot", "session" required, then "token", "registerAddr",
// "md5Token" optional; no "useless".
class CFLTimePlayResponse : public CuXmlResponse<CFLTimePlayResponse> {
public:
    CFLTimePlayResponse();
    void bind(CuFieldSet& fs);
    void bindRead(CuFieldSet& fs);

    uint32_t session = 0;
    uint8_t prot = 0;
    char url[1024] = {0};
    uint32_t token = 0;
    char registerAddr[1024] = {0};
    char md5Token[128] = {0};
};
