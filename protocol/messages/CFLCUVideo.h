#pragma once
// "cuRequestVideo" (45): the address of a channel's live stream.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUVideoRequest : public CuKvRequest<CFLCUVideoRequest> {
public:
    CFLCUVideoRequest();
    void bind(CuFieldSet& fs);

    char cameraid[64] = {0};
    uint32_t type = 0;
    uint32_t mobile = 0;
    uint64_t planId = 0;
    uint32_t _trackID = 701;
    uint32_t streamtype = 0;
    char msg1[1024] = {0};
};

class CFLCUVideoResponse : public CuXmlResponse<CFLCUVideoResponse> {
public:
    CFLCUVideoResponse();
    void bind(CuFieldSet& fs);
    void bindRead(CuFieldSet& fs);

    char ip[64] = {0};
    uint16_t port = 0;
    uint16_t rate = 0;
    uint16_t type = 0;
    uint8_t stum = 0;
    uint32_t protocol = 0;
    uint16_t stumport = 0;
    uint32_t session = 0;
    uint32_t token = 0;
    char url[1024] = {0};
    uint16_t model = 0;
    uint16_t manufacturer = 0;
    char username[64] = {0};
    char password[64] = {0};
    uint32_t trackID = 0;

private:
    // "url" to "trackID", the same in both orders.
    void bindSource(CuFieldSet& fs);
};
