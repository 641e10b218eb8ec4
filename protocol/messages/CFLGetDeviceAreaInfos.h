#pragma once
// "funGetDeviceAreaInfos" (1017): the area type and version of a device.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLGetDeviceAreaInfosRequest : public CuKvRequest<CFLGetDeviceAreaInfosRequest> {
public:
    CFLGetDeviceAreaInfosRequest();
    void bind(CuFieldSet& fs);

    char devid[64] = {0};
};

// Every element required; no "useless".
class CFLGetDeviceAreaInfosResponse : public CuXmlResponse<CFLGetDeviceAreaInfosResponse> {
public:
    CFLGetDeviceAreaInfosResponse();
    void bind(CuFieldSet& fs);

    char devid[64] = {0};
    char areaType[1024] = {0};
    char areaVersion[1024] = {0};
};
