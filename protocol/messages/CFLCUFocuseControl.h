#pragma once
// "focuseControl": sets the focus and zoom of a channel ("%f").
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUFocuseControlRequest : public CuKvRequest<CFLCUFocuseControlRequest> {
public:
    CFLCUFocuseControlRequest();
    void bind(CuFieldSet& fs);

    uint32_t focuseControl = 0;
    char id[64] = {0};
    float focus = 0;
    float zoom = 0;
    uint32_t channelno = 0;
};
