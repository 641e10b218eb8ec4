#pragma once
// "deletuserfile" (375): deletes the user file of a TV-wall task.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUDeleteUserfileRequest : public CuKvRequest<CFLCUDeleteUserfileRequest> {
public:
    CFLCUDeleteUserfileRequest();
    void bind(CuFieldSet& fs);

    char filename[256] = {0};
    uint32_t tvwallId = 0;
    uint32_t taskId = 0;
};

// "result" under "body"; only "body" is required.
class CFLCUDeleteUserfileResponse : public CuXmlResponse<CFLCUDeleteUserfileResponse> {
public:
    CFLCUDeleteUserfileResponse();
    void bind(CuFieldSet& fs);

    uint32_t result = 0;
};
