#pragma once
// "funLoginPts" (250): a unit logs in to a PTS server.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLLoginPtsRequest : public CuKvRequest<CFLLoginPtsRequest> {
public:
    CFLLoginPtsRequest();
    void bind(CuFieldSet& fs);

    char username[64] = {0};
    char password[64] = {0};
};

// "sessionkey", "heartbeat" and "useless" required, in this order.
class CFLLoginPtsResponse : public CuXmlResponse<CFLLoginPtsResponse> {
public:
    CFLLoginPtsResponse();
    void bind(CuFieldSet& fs);

    uint32_t sessionkey = 0;
    uint32_t heartbeat = 0;
};
