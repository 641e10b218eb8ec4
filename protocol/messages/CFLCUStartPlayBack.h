#pragma once
// "cuStartPlayBack" (52): plays one entry of a record list.
#include <cstdint>

#include "protocol/messages/CuMediaAnswer.h"
#include "protocol/messages/CuMessage.h"

// Key=value body built and read with UrlHelper: an absent key reads as 0 or
// the empty text, overwriting the field.
class CFLCUStartPlayBackRequest : public CFLMessageRequest {
public:
    CFLCUStartPlayBackRequest();
    // 0; -1 when a text holds '&', '=', CR or LF or the message cannot be written.
    int encode() override;
    int decode(const char* text, int length) override;

    uint32_t id = 0;
    uint8_t source = 0;
    uint32_t ssId = 0;
    uint32_t handle = 0;
    char diskid[32] = {0};
    char cameraid[64] = {0};
    char filename[64] = {0};
    char nvrId[64] = {0};
    uint32_t playbackMode = 0;
};

class CFLCUStartPlayBackResponse : public CuMediaAnswer {
public:
    CFLCUStartPlayBackResponse();
};
