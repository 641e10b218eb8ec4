#pragma once
// "addDvrVolume" (1008): a request without URI or body; the answer gives a
// session.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLAddDvrVolumeRequest : public CuSeparateRequest {
public:
    CFLAddDvrVolumeRequest();
};

// "session" required.
class CFLAddDvrVolumeResponse : public CuXmlResponse<CFLAddDvrVolumeResponse> {
public:
    CFLAddDvrVolumeResponse();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
};
