#include "protocol/messages/CFLCUDomainStatus.h"

CFLCU_NotifyDomainStatusRequest::CFLCU_NotifyDomainStatusRequest() : CuKvRequest(OP_CU_NotifyDomainStatus, 256, 256) {}

void CFLCU_NotifyDomainStatusRequest::bind(CuFieldSet& fs)
{
    fs.add("_domainID", _domainID);
    fs.add("_status", _status);
    fs.add("domainSN", domainSN);
}
