#pragma once
#include "protocol/CFLMessage.h"
#include "protocol/HTTPResponse.h"

// Response side of a platform message; status 200 "OK" after construction.
class CFLMessageResponse : public CFLMessage, public HTTPResponse {
public:
    CFLMessageResponse();

    using CFLMessage::contentLength;
    using CFLMessage::decode;
    using CFLMessage::encode;

    int messageType() const override { return CFL_MESSAGE_RESPONSE; }
    HTTPCommon& http() override { return *this; }
    const HTTPCommon& http() const override { return *this; }

protected:
    // The codec's encode; 0 or -1.
    int encodeResponse();

    int parseExtHeader(const char* line) override;
    int writeExtHeader() override;
};
