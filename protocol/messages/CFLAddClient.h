#pragma once
// "addClient" (8): a client joins a camera session on a media server.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLAddClientRequest : public CuKvRequest<CFLAddClientRequest> {
public:
    CFLAddClientRequest();
    void bind(CuFieldSet& fs);

    uint32_t clienttype = 0;
    char clientname[64] = {0};
    char clientip[64] = {0};
    uint16_t clientport = 0;
    uint32_t prot = 0;
    uint64_t clientid = 0;
    uint32_t token = 0;
    uint32_t cameraSessionId = 0;
    uint32_t _trackID = 701;
};

// "clientSessionId" required, "token" optional; no "useless".
class CFLAddClientResponse : public CuXmlResponse<CFLAddClientResponse> {
public:
    CFLAddClientResponse();
    void bind(CuFieldSet& fs);

    uint32_t clientSessionId = 0;
    uint32_t token = 0;
};
