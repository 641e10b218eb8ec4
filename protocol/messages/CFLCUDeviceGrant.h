#pragma once
// "cuDeviceGrant" (67): grants a device's rights to a client.
#include <cstdint>

#include "protocol/messages/CuGrantRequest.h"

class CFLCUDeviceGrantResponse : public CuXmlResponse<CFLCUDeviceGrantResponse> {
public:
    CFLCUDeviceGrantResponse();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
    uint16_t port = 0;
    uint32_t token = 0;
    char ip[1024] = {0};
    char devip[64] = {0};
    uint32_t devport = 0;
    char ip1[64] = {0};
    uint16_t port1 = 0;
    char ip3[64] = {0};
    uint16_t port3 = 0;
    char ip4[64] = {0};
    uint16_t port4 = 0;
};

class CFLCUDeviceGrantRequest : public CuGrantRequest<CFLCUDeviceGrantRequest> {
public:
    CFLCUDeviceGrantRequest();
};
