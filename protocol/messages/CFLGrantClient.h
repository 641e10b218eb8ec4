#pragma once
// "dmsGrantClient" (61): the rights of a client on one device.
#include <cstdint>

#include "protocol/messages/CuGrantRequest.h"

class CFLGrantClientRequest : public CuGrantRequest<CFLGrantClientRequest> {
public:
    CFLGrantClientRequest();
};

class CFLGrantClientResponse : public CuXmlResponse<CFLGrantClientResponse> {
public:
    CFLGrantClientResponse();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
};
