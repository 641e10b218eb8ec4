#include "protocol/messages/CFLCUDomainStatus.h"

CFLCUGetAllDomainInfoRequest::CFLCUGetAllDomainInfoRequest() : CuEmptyRequest(OP_CUGetAllDomainInfo) {}

CFLCU_NotifyDomainStatusRequest::CFLCU_NotifyDomainStatusRequest() : CuKvRequest(OP_CU_NotifyDomainStatus, 256, 256) {}

void CFLCU_NotifyDomainStatusRequest::bind(CuFieldSet& fs)
{
    fs.add("_domainID", _domainID);
    fs.add("_status", _status);
    fs.add("domainSN", domainSN);
}
