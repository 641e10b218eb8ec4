#pragma once
// "cuGetDeviceByChannelID" (1029): device statuses; the request is its URI
// alone, the answer's "DevStatus" document is read with parseBody.
#include <cstdint>
#include <map>
#include <string>

#include "protocol/messages/CuMessage.h"

class CFLCUGetDeviceByChannelIDRequest : public CFLMessageRequest {
public:
    CFLCUGetDeviceByChannelIDRequest();
    // URI, content type 5, no body.
    int encode() override;
    int decode(const char* text, int length) override;
};

class CFLCUGetDeviceByChannelIDResponse : public CuSeparateResponse {
public:
    CFLCUGetDeviceByChannelIDResponse();
    // -1 for no text or a negative length; 0 at once when skip is set; -2
    // without "DevStatus" (or when it cannot be read); else 0 with the map
    // of "item" Id to Status, a later Id replacing an earlier one.
    int parseBody(const char* text, int length, bool skip);

    std::map<std::string, int32_t> statuses;
};
