#pragma once
// "heartbeat" (3): the keep-alive of a unit registered with a server.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLHeartBeatRequest : public CuKvRequest<CFLHeartBeatRequest> {
public:
    CFLHeartBeatRequest();
    void bind(CuFieldSet& fs);

    uint32_t expires = 0;
    uint32_t capability = 0;
    uint32_t session = 0;
    uint32_t count = 0;
};

// "expires" and "time" required, "useless" optional.
class CFLHeartBeatResponse : public CuXmlResponse<CFLHeartBeatResponse> {
public:
    CFLHeartBeatResponse();
    void bind(CuFieldSet& fs);

    uint32_t expires = 0;
    uint32_t time = 0;
};
