#pragma once
// "essInfoNotify" (339): an ESS server's number, address and account changed.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLEssInfoNotifyRequest : public CuKvRequest<CFLEssInfoNotifyRequest> {
public:
    CFLEssInfoNotifyRequest();
    void bind(CuFieldSet& fs);

    uint32_t operation = 0;
    uint32_t id = 0;
    char ip[64] = {0};
    uint32_t port = 0;
    char username[64] = {0};
    char password[64] = {0};
};

using CFLEssInfoNotifyResponse = CuEmptyResponseOf<OP_essInfoNotify>;
