#include "protocol/messages/CFLFunDeletePicInfo.h"

CFLFunDeletePicInfoRequest::CFLFunDeletePicInfoRequest() : CuKvRequest(OP_funDeletePicInfo, 4224, 4224) {}

void CFLFunDeletePicInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("startTime", startTime);
    fs.add("endtime", endtime);
}
