#pragma once
// "startTalk" (100): starts a talk session with a device.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLStartTalkRequest : public CuKvRequest<CFLStartTalkRequest> {
public:
    CFLStartTalkRequest();
    void bind(CuFieldSet& fs);

    char cameraid[64] = {0};
    uint32_t devport = 0;
    char devip[64] = {0};
    char username[64] = {0};
    char userpsw[64] = {0};
    uint32_t autiotype = 0;
    char provider[8] = {0};
    uint32_t devtype = 0;
    uint32_t talkMode = 0;
    uint32_t type = 0;
    uint32_t channelno = 0;
    char url[1024] = {0};
    uint32_t audiobit = 0;
    uint32_t auSampleRate = 0;
    uint32_t token = 0;
};

// Five required elements, then the optional ones; no "useless".
class CFLStartTalkResponse : public CuXmlResponse<CFLStartTalkResponse> {
public:
    CFLStartTalkResponse();
    void bind(CuFieldSet& fs);

    uint32_t token = 0;
    uint32_t session = 0;
    uint32_t autiotype = 0;
    char cameraid[64] = {0};
    char url[1024] = {0};
    uint32_t audiobit = 8;
    uint32_t auSampleRate = 8000;
    uint32_t type = 0;
    uint32_t channelno = 0;
    char _registerAddr[1024] = {0};
    char _md5Token[128] = {0};
};
