#pragma once
// A large request whose "Params" holds one named element with "UserId",
// "DeviceId", "Type", "StartTime" and "EndTime" (door programs, alarm hosts).
#include <cstdint>

#include "protocol/CFLLargeMessageRequest.h"

class CuTimedDeviceRequest : public CFLLargeMessageRequest {
public:
    // node names the element; it must outlive the request (a literal).
    CuTimedDeviceRequest(uint32_t operation, const char* node);

    uint32_t UserId = 0;
    char DeviceId[64] = {0};
    uint32_t Type = 0;
    uint32_t StartTime = 0;
    uint32_t EndTime = 0;

protected:
    int writeParams(XmlCursor& c) override;
    int readParams(XmlCursor& c) override;

private:
    const char* m_node;
};
