#pragma once
// "addDvrVolume" (1008): a request without URI or body; the answer gives a
// session.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

using CFLAddDvrVolumeRequest = CuMessageOf<CuSeparateRequest, OP_addDvrVolume>;

// "session" required.
class CFLAddDvrVolumeResponse : public CuXmlResponse<CFLAddDvrVolumeResponse> {
public:
    CFLAddDvrVolumeResponse();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
};
