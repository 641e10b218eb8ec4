#pragma once
#include "protocol/CFLLargeMessage.h"
#include "protocol/CFLMessageRequest.h"

// Base of the request operations whose body carries XML parameters and raw data.
class CFLLargeMessageRequest : public CFLLargeMessage<CFLMessageRequest> {
public:
    // URI, content type 5 and Content-Length of the built body, then the codec's encode.
    int encode() override;
    // The binary part of the large body, as set or as read.
    const char* getData() const { return data(); }
    uint32_t getDataSize() const { return dataSize(); }
};
