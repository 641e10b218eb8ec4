#pragma once
// "deleteClient" (9): a client leaves its session on a media server.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLDeleteClientRequest : public CuKvRequest<CFLDeleteClientRequest> {
public:
    CFLDeleteClientRequest();
    void bind(CuFieldSet& fs);

    uint32_t clientSessionId = 0;
};

using CFLDeleteClientResponse = CuEmptyResponseOf<OP_deleteClient, false>;
