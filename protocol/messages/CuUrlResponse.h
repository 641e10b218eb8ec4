#pragma once
// Answers whose key=value body goes through UrlHelper (see CuUrlRequest.h);
// a short body fails.
#include <cstdint>

#include "protocol/messages/CuUrlRequest.h"

class CuUrlResponse : public CuUrlMessage<CFLMessageResponse> {
protected:
    explicit CuUrlResponse(uint32_t op) : CuUrlMessage(op, CuShortFails) {}
};
