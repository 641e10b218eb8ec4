#pragma once
// "getFocuseControlValue": the focus and zoom values of a channel.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUGetFocuseControlValueRequest : public CuKvRequest<CFLCUGetFocuseControlValueRequest> {
public:
    CFLCUGetFocuseControlValueRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint32_t channelno = 0;
};
