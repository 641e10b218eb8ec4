#include "protocol/messages/CFLPlanStorage.h"

CFLPlanStorageRequest::CFLPlanStorageRequest() : CuKvRequest(OP_funPicStoragePlan, 256, 256) {}

void CFLPlanStorageRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelno", channelno);
    fs.add("bPause", bPause);
}
