#pragma once
// "mcdDevControl": a control command for a meter device.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLMCDDevControlRequest : public CuKvRequest<CFLMCDDevControlRequest> {
public:
    CFLMCDDevControlRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    char _ctrID[64] = {0};
    char label[64] = {0};
    uint32_t op = 0;
    char param[1024] = {0};
};
