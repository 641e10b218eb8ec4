#pragma once
// "addCamera" (4): a camera is announced to a media server; the answer gives
// its URL, registration address and camera session.
#include <cstdint>

#include "protocol/messages/CuDeviceAccess.h"
#include "protocol/messages/CuMessage.h"

class CFLAddCameraRequest : public CuKvRequest<CFLAddCameraRequest>, public CuDeviceAccess {
public:
    CFLAddCameraRequest();
    void bind(CuFieldSet& fs);

    char cameraid[64] = {0};
    char regid[128] = {0};
    char multicastIp[64] = {0};
    uint32_t multicastPort = 0;
    char subMulticastIp[64] = {0};
    uint32_t subMulticastPort = 0;
};

// Read: "url" and "cameraSessionId" required, then "useless", "md5",
// "registerAddr" optional.
class CFLAddCameraResponse : public CuXmlResponse<CFLAddCameraResponse> {
public:
    CFLAddCameraResponse();
    void bind(CuFieldSet& fs);
    void bindRead(CuFieldSet& fs);

    char url[1024] = {0};
    char registerAddr[1024] = {0};
    uint32_t cameraSessionId = 0;
    char md5[128] = {0};
};
