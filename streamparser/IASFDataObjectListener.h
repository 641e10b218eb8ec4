#pragma once
// Receiver of the payloads of an ASF Data Object, one call per payload in
// packet order.
#include <cstdint>

struct AsfPayload {
    int64_t offset;  // file offset of the payload data
    uint32_t presentationTime;
    uint32_t mediaObject;
    uint32_t objectOffset;
    uint32_t replicatedLength;
    uint32_t length;
    uint8_t streamNumber;
    bool keyFrame;
};

class IASFDataObjectListener {
public:
    virtual ~IASFDataObjectListener() = default;
    // 13 (out of memory) stops the walk; any other result goes on.
    virtual int OnPayload(const AsfPayload& payload) = 0;
};
