#include "protocol/messages/CFLDeletePlanStorage.h"

CFLDeletePlanStorageRequest::CFLDeletePlanStorageRequest()
    : CuKvRequest(OP_funDeleteStoragePlan, 256, 256, CuExactKeys, CuTrailingSeparator)
{
}

void CFLDeletePlanStorageRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelno", channelno);
    fs.add("planId", planId);
}
