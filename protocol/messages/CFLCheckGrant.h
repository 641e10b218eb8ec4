#pragma once
// "checkGrant" (175): asks whether a session still holds its grant.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCheckGrantRequest : public CuKvRequest<CFLCheckGrantRequest> {
public:
    CFLCheckGrantRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    uint32_t session = 0;
};

class CFLCheckGrantResponse : public CuXmlResponse<CFLCheckGrantResponse> {
public:
    CFLCheckGrantResponse();
    void bind(CuFieldSet& fs);

    uint32_t right = 0;
};
