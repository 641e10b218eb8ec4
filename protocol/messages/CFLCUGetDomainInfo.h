#pragma once
// "cuGetDomainADSInfos" (323): the domains; the request has an empty body.
#include <cstdint>
#include <vector>

#include "protocol/messages/CuMessage.h"

// URI and an empty body (content type 5, content length 0).
class CFLCUGetDomainInfoRequest : public CuNoBodyRequest {
public:
    CFLCUGetDomainInfoRequest() : CuNoBodyRequest(OP_cuGetDomainADSInfos, HTTP_CT_OCTET_STREAM) {}
};

// Separate body: "CMSList" of "CMS" elements with the attribute "Id".
class CFLCUGetDomainInfoResponse : public CuSeparateResponse {
public:
    CFLCUGetDomainInfoResponse();
    // 0; -1 for null data or a negative length; -2 for text that is not XML
    // or without the list or a "CMS" element in it.
    int parseBody(const char* data, int length);

    std::vector<uint32_t> domains;
};
