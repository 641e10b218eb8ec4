#pragma once
// "cuGetDeviceAreaRelation" (1013): the device-area relation list, answered as a sized XML body.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuSizedXmlBody.h"

using CFLCUGetDeviceAreaRequest = CuMessageOf<CuEmptyRequest, OP_cuGetDeviceAreaRelation>;

class CFLCUGetDeviceAreaResponse : public CuSeparateResponse, public CuSizedXmlBody {
public:
    CFLCUGetDeviceAreaResponse();
};
