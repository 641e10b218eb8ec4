#include "protocol/messages/CFLFunDeletePicInfo.h"

CFLFunDeletePicInfoRequest::CFLFunDeletePicInfoRequest() : CuKvRequest(1024, 4224, 4224) {}

void CFLFunDeletePicInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("startTime", startTime);
    fs.add("endtime", endtime);
}

CFLFunDeletePicInfoResponse::CFLFunDeletePicInfoResponse() : CuEmptyAnswer(1024, true) {}
