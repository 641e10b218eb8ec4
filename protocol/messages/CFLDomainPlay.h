#pragma once
// "startDomainPlayback" (110): starts a playback in another domain.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLDomainPlayRequest : public CuKvRequest<CFLDomainPlayRequest> {
public:
    CFLDomainPlayRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    char cameraid[64] = {0};
    uint32_t devtype = 0;
    char url[1024] = {0};
    uint32_t token = 0;
};

// Every element required; no "useless".
class CFLDomainPlayResponse : public CuXmlResponse<CFLDomainPlayResponse> {
public:
    CFLDomainPlayResponse();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
    char url[1024] = {0};
    uint32_t token = 0;
    uint8_t prot = 0;
};
