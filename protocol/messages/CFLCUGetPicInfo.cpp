#include "protocol/messages/CFLCUGetPicInfo.h"

CFLCUGetPicInfoRequest::CFLCUGetPicInfoRequest() : CuKvRequest(OP_cuGetPicInfo, 128, 128) {}

void CFLCUGetPicInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelno", channelno);
    fs.add("begintime", begintime);
    fs.add("endtime", endtime);
}

CFLCUGetPicInfoResponse::CFLCUGetPicInfoResponse() : CuSeparateResponse(OP_cuGetPicInfo), CuCountedData(Copying) {}
