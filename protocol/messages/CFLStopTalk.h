#pragma once
// "stopTalk" (101): ends a talk session; the answer names the camera.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLStopTalkRequest : public CuKvRequest<CFLStopTalkRequest> {
public:
    CFLStopTalkRequest();
    void bind(CuFieldSet& fs);

    char cameraid[64] = {0};
    uint32_t session = 0;
    uint32_t type = 0;
    uint32_t channelno = 0;
};

// "cameraid" and "useless" required.
class CFLStopTalkResponse : public CuXmlResponse<CFLStopTalkResponse> {
public:
    CFLStopTalkResponse();
    void bind(CuFieldSet& fs);

    char cameraid[64] = {0};
};
