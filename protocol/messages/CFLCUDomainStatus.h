#pragma once
// Cascade domains: "CUGetAllDomainInfo" (2066) asks for every domain;
// "CU_NotifyDomainStatus" (2067) tells one domain's status.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

using CFLCUGetAllDomainInfoRequest = CuMessageOf<CuEmptyRequest, OP_CUGetAllDomainInfo>;

class CFLCU_NotifyDomainStatusRequest : public CuKvRequest<CFLCU_NotifyDomainStatusRequest> {
public:
    CFLCU_NotifyDomainStatusRequest();
    void bind(CuFieldSet& fs);

    int32_t _domainID = 0;
    int32_t _status = 0;
    char domainSN[64] = {0};
};
