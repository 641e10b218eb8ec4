#include "protocol/messages/CFLCUGetAreaInfo.h"

CFLCUGetAreaInfoRequest::CFLCUGetAreaInfoRequest() : CuKvRequest(OP_cuLoadAreaInfo, 384, 512) {}

void CFLCUGetAreaInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("AreaReqType", AreaReqType);
    fs.add("type", type);
}

CFLCUGetAreaInfoResponse::CFLCUGetAreaInfoResponse() : CuSeparateResponse(OP_cuLoadAreaInfo) {}
