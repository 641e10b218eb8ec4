#pragma once
// "getMdsInfo" (347): the MDS account (client name and password) of an id.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLGetMdsInfoRequest : public CuKvRequest<CFLGetMdsInfoRequest> {
public:
    CFLGetMdsInfoRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
};

// "clientname" and "password" optional, "useless" required.
class CFLGetMdsInfoResponse : public CuXmlResponse<CFLGetMdsInfoResponse> {
public:
    CFLGetMdsInfoResponse();
    void bind(CuFieldSet& fs);

    char clientname[128] = {0};
    char password[64] = {0};
};
