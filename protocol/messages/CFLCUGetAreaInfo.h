#pragma once
// "cuLoadAreaInfo" (1010): the list of all areas, answered as a sized XML body.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuSizedXmlBody.h"

class CFLCUGetAreaInfoRequest : public CuKvRequest<CFLCUGetAreaInfoRequest> {
public:
    CFLCUGetAreaInfoRequest();
    void bind(CuFieldSet& fs);

    uint32_t AreaReqType = 0;
    uint32_t type = 0;
};

class CFLCUGetAreaInfoResponse : public CuSeparateResponse, public CuSizedXmlBody {
public:
    CFLCUGetAreaInfoResponse();
};
