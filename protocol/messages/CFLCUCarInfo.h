#pragma once
// "cuStartCarInfo" (200): starts the vehicle pictures of a checkpoint
// camera; the answer gives the picture stream's address and session.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUCarInfoRequest : public CuKvRequest<CFLCUCarInfoRequest> {
public:
    CFLCUCarInfoRequest();
    void bind(CuFieldSet& fs);

    char cameraid[64] = {0};
    uint32_t type = 0;
    uint32_t streamtype = 0;
    char msg1[1024] = {0};
};

// Fourteen elements, all required (read in another order).
class CFLCUCarInfoResponse : public CuXmlResponse<CFLCUCarInfoResponse> {
public:
    CFLCUCarInfoResponse();
    void bind(CuFieldSet& fs);
    void bindRead(CuFieldSet& fs);

    char ip[64] = {0};
    uint32_t port = 0;
    int16_t rate = 0;
    int16_t type = 0;
    int8_t stum = 0;
    uint32_t protocol = 0;
    int16_t stumport = 0;
    int16_t model = 0;
    int16_t manufacturer = 0;
    uint32_t session = 0;
    uint32_t token = 0;
    char url[1024] = {0};
    char username[64] = {0};
    char password[64] = {0};
};
