#include "protocol/messages/CFLCUGetAreaInfo.h"

CFLCUGetAreaInfoRequest::CFLCUGetAreaInfoRequest() : CuKvRequest(1010, 384, 512) {}

void CFLCUGetAreaInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("AreaReqType", AreaReqType);
    fs.add("type", type);
}

CFLCUGetAreaInfoResponse::CFLCUGetAreaInfoResponse() : CuSeparateResponse(1010) {}
