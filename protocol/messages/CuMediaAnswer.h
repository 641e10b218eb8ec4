#pragma once
// The media answer of the playback operations: where to open the media
// ("url"), the playback session number and its token.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

// The required stream pairs of a live-video answer, "port" to "stumport", in
// their reading order, of any class holding them.
template <class A>
void cuBindStreamRead(CuFieldSet& fs, A& a)
{
    fs.add("port", a.port, CuRequired);
    fs.add("type", a.type, CuRequired);
    fs.add("rate", a.rate, CuRequired);
    fs.add("stum", a.stum, CuRequired);
    fs.add("protocol", a.protocol, CuRequired);
    fs.add("stumport", a.stumport, CuRequired);
}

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
