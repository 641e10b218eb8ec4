#include "protocol/messages/CFLAddRecordPlan.h"

#include "protocol/messages/CuDeviceAccess.h"

CFLAddRecordPlanRequest::CFLAddRecordPlanRequest()
    : CuKvRequest(OP_recordPlanAdd, 192, 128, CuExactKeys, CuTrailingSeparator)
{
}

void CFLAddRecordPlanRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("cameraid", cameraid);
    cuBindDeviceLogin(fs, *this);
    fs.add("rectype", rectype);
    fs.add("policy", policy);
    fs.add("policyValue", policyValue);
    fs.add("provider", provider);
    fs.add("model", model);
    fs.add("mtsIp", mtsIp);
    fs.add("mtsPort", mtsPort);
    fs.add("begintime", begintime);
}
