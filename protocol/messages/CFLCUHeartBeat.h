#pragma once
// "cuHeartbeat" (43): keep-alive of the central server session.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUHeartBeatRequest : public CuKvRequest<CFLCUHeartBeatRequest> {
public:
    CFLCUHeartBeatRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    uint32_t expires = 0;
};

class CFLCUHeartBeatResponse : public CuXmlResponse<CFLCUHeartBeatResponse> {
public:
    CFLCUHeartBeatResponse();
    void bind(CuFieldSet& fs);

    uint32_t unit = 0;
    uint32_t time = 0;
    uint32_t expires = 0;
};
