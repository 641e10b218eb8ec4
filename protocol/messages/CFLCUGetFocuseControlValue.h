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

// The focus and zoom values ("%f") and the lens state "statue", as
// key=value pairs; the body kind is this system's choice (only the fields
// are given). "focus" and "zoom" are required.
class CFLCUGetFocuseControlValueResponse : public CuKvResponse<CFLCUGetFocuseControlValueResponse> {
public:
    CFLCUGetFocuseControlValueResponse();
    void bind(CuFieldSet& fs);

    float focus = 0;
    float zoom = 0;
    int32_t statue = 0;
};
