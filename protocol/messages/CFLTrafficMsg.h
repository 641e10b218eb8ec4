#pragma once
// Traffic messages of mobile devices. "TrafficMsg" (2119): the client's GPS
// and area time ranges, the server's 3G traffic reports, as "type", "count"
// and "data" (the data is the last pair and runs to the end of the body).
// "CFL_CU_TRAFFICMSG" (2193): the server's device-record upload results.
#include <cstdint>
#include <string>

#include "protocol/messages/CFLCUMessage.h"
#include "protocol/messages/CuMessage.h"

// The body travels apart (the session sends buildBody's text); the request
// line carries the URI the sender set.
class CFLTrafficMsgRequest : public CFLMessageRequest {
public:
    CFLTrafficMsgRequest();
    int encode() override { return encodeRequest(); }
    // -2 while a body under 8192 bytes is incomplete; parseBody reads it.
    int decode(const char* text, int length) override { return decodeChecked(text, length, CFL_CHECK_SHORT, -2); }
    // Keeps the data up to its first zero byte (count = its length).
    void setData(const char* bytes, size_t length);
    const std::string& getData() const { return m_data; }
    // "type=<type>&count=<count>&data=<data>".
    std::string buildBody() const;
    // Reads a received body: "type" and "count" from the pairs before
    // "data", the data to the end; -1 for no text.
    int parseBody(const char* text, int length);

    uint32_t type = 0;
    uint32_t count = 0;

private:
    std::string m_data;
};

class CFLCUTrafficMessageRequest : public CuKvRequest<CFLCUTrafficMessageRequest>, public CuFunMessageHead {
public:
    CFLCUTrafficMessageRequest();
    void bind(CuFieldSet& fs);
    uint32_t param3 = 0;
    char msg1[3072] = {0};
    char msg2[3072] = {0};
};
