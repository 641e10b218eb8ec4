#pragma once
// "cuGetDeviceAreaRelation" (1013): the device-area relation list, answered as a sized XML body.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuSizedXmlBody.h"

class CFLCUGetDeviceAreaRequest : public CuEmptyRequest {
public:
    CFLCUGetDeviceAreaRequest();
};

class CFLCUGetDeviceAreaResponse : public CuSeparateResponse, public CuSizedXmlBody {
public:
    CFLCUGetDeviceAreaResponse();
};
