#include "protocol/messages/CFLPlanStorage.h"

CFLPlanStorageRequest::CFLPlanStorageRequest() : CuKvRequest(212, 256, 256) {}

void CFLPlanStorageRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelno", channelno);
    fs.add("bPause", bPause);
}

CFLPlanStorageResponse::CFLPlanStorageResponse() : CuEmptyAnswer(212, true) {}
