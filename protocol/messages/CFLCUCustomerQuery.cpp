#include "protocol/messages/CFLCUCustomerQuery.h"

CFLCUQueryCustomerRequest::CFLCUQueryCustomerRequest() : CuKvRequest(OP_CU_QueryCustomer, 256, 256) {}

void CFLCUQueryCustomerRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("customerCode", customerCode);
    fs.add("userId", userId);
}

CFLCUQueryContactRequest::CFLCUQueryContactRequest() : CuKvRequest(OP_CU_QueryContact, 256, 256) {}

void CFLCUQueryContactRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("customerId", customerId);
    fs.add("userId", userId);
}

CFLCUQueryVideoAlarmDeviceRequest::CFLCUQueryVideoAlarmDeviceRequest()
    : CuKvRequest(OP_CU_QueryVideoAlarmDevice, 256, 256)
{
}

void CFLCUQueryVideoAlarmDeviceRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("deviceId", deviceId);
    fs.add("userId", userId);
}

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
