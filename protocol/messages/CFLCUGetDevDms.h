#pragma once
// "cuGetDevDms" (174): the device-management server responsible for one device.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUGetDevDmsRequest : public CuKvRequest<CFLCUGetDevDmsRequest> {
public:
    CFLCUGetDevDmsRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    char devid[64] = {0};
    uint32_t reserved = 0;
};

class CFLCUGetDevDmsResponse : public CuXmlResponse<CFLCUGetDevDmsResponse> {
public:
    CFLCUGetDevDmsResponse();
    void bind(CuFieldSet& fs);

    char dmsId[16] = {0};
    char dmsAddr[512] = {0};
};
