#pragma once
// "cuStartPlayBack" (52): plays one entry of a record list.
#include <cstdint>

#include "protocol/messages/CuMediaAnswer.h"
#include "protocol/messages/CuUrlRequest.h"

// An absent key reads as 0 or the empty text, overwriting the field.
class CFLCUStartPlayBackRequest : public CuUrlRequest {
public:
    CFLCUStartPlayBackRequest();
    void bind(CuFieldSet& fs) override;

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
