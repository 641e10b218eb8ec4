#pragma once
// The media answer of the playback operations: where to open the media
// ("url"), the playback session number and its token.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CuMediaAnswer : public CuXmlResponse<CuMediaAnswer> {
public:
    void bind(CuFieldSet& fs);
    void bindRead(CuFieldSet& fs);

    char url[1024] = {0};
    uint32_t session = 0;
    uint8_t prot = 0;
    uint32_t token = 0;

protected:
    explicit CuMediaAnswer(uint32_t op) : CuXmlResponse(op) {}
};
