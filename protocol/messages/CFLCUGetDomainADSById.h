#pragma once
// "cuGetDomainADSAddress" (324): the alarm and device servers of a domain.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuServerAddr.h"

class CFLCUGetDomainADSByIdRequest : public CuKvRequest<CFLCUGetDomainADSByIdRequest> {
public:
    CFLCUGetDomainADSByIdRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    uint32_t type = 0;
};

// Separate body: "<X>List" of "<X>" elements ("DMS" 4, "ASC" 15, "ADS" 16)
// with "Id" and "TcpListenInfo"; a missing attribute reads as empty.
class CFLCUGetDomainADSByIdResponse : public CuSeparateResponse {
public:
    CFLCUGetDomainADSByIdResponse();
    // 0; -1 for null data, a negative length or another type; -2 for text that
    // is not XML or without the list or a server element in it.
    int parseBody(const char* data, int length, uint32_t serverType);

    CuServerAddrMap servers;
};
