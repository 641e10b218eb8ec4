#pragma once
// "easHeartbeat" (308): the keep-alive of an EAS server's session.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLEASHeartBeatRequest : public CuKvRequest<CFLEASHeartBeatRequest> {
public:
    CFLEASHeartBeatRequest();
    void bind(CuFieldSet& fs);

    uint32_t easId = 0;
    uint32_t sessionkey = 0;
    uint32_t expires = 0;
};

// All four elements required, in this order.
class CFLEASHeartBeatResponse : public CuXmlResponse<CFLEASHeartBeatResponse> {
public:
    CFLEASHeartBeatResponse();
    void bind(CuFieldSet& fs);

    uint32_t easId = 0;
    uint32_t sessionkey = 0;
    uint32_t time = 0;
    uint32_t expires = 0;
};
