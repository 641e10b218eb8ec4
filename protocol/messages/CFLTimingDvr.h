#pragma once
// "timingDvr" (163): a time value for a recorder (32 bits on the wire).
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLTimingDvrRequest : public CuKvRequest<CFLTimingDvrRequest> {
public:
    CFLTimingDvrRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint32_t time = 0;
};

// "session" required; no "useless".
class CFLTimingDvrResponse : public CuXmlResponse<CFLTimingDvrResponse> {
public:
    CFLTimingDvrResponse();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
};
