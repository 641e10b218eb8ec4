#pragma once
// "getEmapInfo" (355): the address of the electronic-map service. The
// request is its URI only; the answer's "body" holds "ip", "port" and "addr".
#include <cstdint>
#include <string>

#include "protocol/messages/CuMessage.h"

class CFLCUGetEmapInfoRequest : public CFLMessageRequest {
public:
    CFLCUGetEmapInfoRequest();
    int encode() override;
    int decode(const char* text, int length) override;
};

class CFLCUGetEmapInfoResponse : public CFLMessageResponse {
public:
    CFLCUGetEmapInfoResponse();
    int encode() override;
    int decode(const char* text, int length) override;

    char ip[64] = {0};
    int32_t port = 0;
    std::string addr;
};
