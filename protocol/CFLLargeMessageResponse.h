#pragma once
#include "protocol/CFLLargeMessage.h"
#include "protocol/CFLMessageResponse.h"

// Base of the response operations whose body carries XML parameters and raw data.
class CFLLargeMessageResponse : public CFLLargeMessage<CFLMessageResponse> {
public:
    // The codec's encode: the sender sets content type and Content-Length.
    int encode() override;
};
