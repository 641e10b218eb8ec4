#pragma once
// "getChnRight" (2008): the rights of a user on a channel.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLGetChnRightRequest : public CuKvRequest<CFLGetChnRightRequest> {
public:
    CFLGetChnRightRequest();
    void bind(CuFieldSet& fs);

    uint32_t type = 0;
    uint32_t unitId = 0;
    uint32_t channelno = 0;
    char id[64] = {0};
    uint32_t userId = 0;
};

// "statusRight" required, "time", "level" and "useless" optional.
class CFLGetChnRightResponse : public CuXmlResponse<CFLGetChnRightResponse> {
public:
    CFLGetChnRightResponse();
    void bind(CuFieldSet& fs);
    void bindRead(CuFieldSet& fs);

    uint32_t time = 0;
    uint32_t level = 0;
    uint64_t statusRight = 0;
};
