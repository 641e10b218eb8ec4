#pragma once
// "msgSubscribe" (29): a server subscribes an address to a message type.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLMessageSubscribeRequest : public CuKvRequest<CFLMessageSubscribeRequest> {
public:
    CFLMessageSubscribeRequest();
    void bind(CuFieldSet& fs);

    uint32_t type = 0;
    char ip[64] = {0};
    uint16_t port = 0;
};

using CFLMessageSubscribeResponse = CuEmptyResponseOf<OP_msgSubscribe, false>;
