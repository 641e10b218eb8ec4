#include "protocol/messages/CFLCUCustomerQuery.h"

void CuCustomerFilter::bind(CuFieldSet& fs, const char* flagKey)
{
    fs.add(flagKey, flag);
    fs.add("orgCode", orgCode);
    fs.add("customerCode", customerCode);
    fs.add("customerType", customerType);
    fs.add("beginTime", beginTime);
    fs.add("endTime", endTime);
    fs.add("beginIndex", beginIndex);
    fs.add("endIndex", endIndex);
    fs.add("userId", userId);
}

CFLCUQueryDefendCustomerRequest::CFLCUQueryDefendCustomerRequest() : CuKvRequest(OP_CU_QueryDefendCustomer, 256, 256) {}

CFLCUQueryOnlineCustomerRequest::CFLCUQueryOnlineCustomerRequest() : CuKvRequest(OP_CU_QueryOnlineCustomer, 256, 256) {}
