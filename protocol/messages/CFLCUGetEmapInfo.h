#pragma once
// "getEmapInfo" (355): the address of the electronic-map service. The
// request is its URI only; the answer's "body" holds "ip", "port" and "addr".
#include <cstdint>
#include <string>

#include "protocol/messages/CuXmlHelperResponse.h"

class CFLCUGetEmapInfoRequest : public CuNoBodyRequest {
public:
    CFLCUGetEmapInfoRequest() : CuNoBodyRequest(OP_getEmapInfo, HTTP_CT_OCTET_STREAM) {}
};

class CFLCUGetEmapInfoResponse : public CuXmlHelperResponse {
public:
    CFLCUGetEmapInfoResponse() : CuXmlHelperResponse(OP_getEmapInfo) {}
    void bind(CuFieldSet& fs) override;

    char ip[64] = {0};
    int32_t port = 0;
    std::string addr;
};
