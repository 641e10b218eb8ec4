#include "protocol/messages/CFLCUDeleteAreaInfo.h"

CFLCUDeleteAreaInfoRequest::CFLCUDeleteAreaInfoRequest() : CuKvRequest(1012, 4224, 4224) {}

void CFLCUDeleteAreaInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLCUDeleteAreaInfoResponse::CFLCUDeleteAreaInfoResponse() : CuXmlResponse(1012) {}

void CFLCUDeleteAreaInfoResponse::bind(CuFieldSet& fs)
{
    bindUseless(fs, 0);
    fs.add("id", id);
}
