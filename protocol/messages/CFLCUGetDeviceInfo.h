#pragma once
// "cuGetDeviceInfo" (1025): device information, answered as a sized XML body.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuSizedXmlBody.h"

class CFLCUGetDeviceInfoRequest : public CuKvRequest<CFLCUGetDeviceInfoRequest> {
public:
    CFLCUGetDeviceInfoRequest();
    void bind(CuFieldSet& fs);

    char id[7168] = {0};
};

class CFLCUGetDeviceInfoResponse : public CuSeparateResponse, public CuSizedXmlBody {
public:
    CFLCUGetDeviceInfoResponse();
};
