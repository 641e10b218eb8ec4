#pragma once
// "cuConnectToDMS" (66): first request on a connection to a device-management or peripheral server.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUConnectToDMSRequest : public CuKvRequest<CFLCUConnectToDMSRequest> {
public:
    CFLCUConnectToDMSRequest();
    void bind(CuFieldSet& fs);

    uint32_t clientid = 0;
    uint32_t extend = 0;
    char clientname[64] = {0};
    uint32_t token = 0;
};

class CFLCUConnectToDMSResponse : public CuXmlResponse<CFLCUConnectToDMSResponse> {
public:
    CFLCUConnectToDMSResponse();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
};
