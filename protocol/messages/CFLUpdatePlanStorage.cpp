#include "protocol/messages/CFLUpdatePlanStorage.h"

CFLUpdatePlanStorageRequest::CFLUpdatePlanStorageRequest()
    : CuKvRequest(OP_funUpdateStoragePlan, 256, 256, CuExactKeys, CuTrailingSeparator)
{
}

void CFLUpdatePlanStorageRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelno", channelno);
    fs.add("planId", planId);
    fs.add("enable", enable);
    fs.add("type", type);
    fs.add("weekday", weekday);
    fs.add("startTime", startTime);
    fs.add("endtime", endtime);
}
