#include "protocol/messages/CFLCUDeleteAreaInfo.h"

CFLCUDeleteAreaInfoRequest::CFLCUDeleteAreaInfoRequest() : CuKvRequest(OP_cuDeleteAreaInfo, 4224, 4224) {}

void CFLCUDeleteAreaInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLCUDeleteAreaInfoResponse::CFLCUDeleteAreaInfoResponse() : CuXmlResponse(OP_cuDeleteAreaInfo) {}

void CFLCUDeleteAreaInfoResponse::bind(CuFieldSet& fs)
{
    bindUseless(fs, 0);
    fs.add("id", id);
}
