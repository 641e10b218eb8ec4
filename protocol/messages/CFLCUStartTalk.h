#pragma once
// "cuStartTalk" (98): opens a talk with a device or a channel.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUStartTalkRequest : public CuKvRequest<CFLCUStartTalkRequest> {
public:
    CFLCUStartTalkRequest();
    void bind(CuFieldSet& fs);

    char cameraid[64] = {0};
    uint32_t autiotype = 0;
    uint32_t talkMode = 0;
    uint32_t type = 0;
    uint32_t audiobit = 0;
    uint32_t auSampleRate = 0;
    uint32_t channelno = 0;
};

class CFLCUStartTalkResponse : public CuXmlResponse<CFLCUStartTalkResponse> {
public:
    CFLCUStartTalkResponse();
    void bind(CuFieldSet& fs);

    uint32_t token = 0;
    uint32_t autiotype = 0;
    uint32_t session = 0;
    char url[1024] = {0};
    uint32_t audiobit = 8;
    uint32_t auSampleRate = 8000;
};
