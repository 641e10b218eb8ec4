#pragma once
// "cuStopTalk" (99): closes a talk.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUStopTalkRequest : public CuKvRequest<CFLCUStopTalkRequest> {
public:
    CFLCUStopTalkRequest();
    void bind(CuFieldSet& fs);

    char cameraid[64] = {0};
    uint32_t session = 0;
    uint32_t type = 0;
    uint32_t channelno = 0;
};

using CFLCUStopTalkResponse = CuEmptyResponseOf<OP_cuStopTalk>;
