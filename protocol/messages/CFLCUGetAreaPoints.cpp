#include "protocol/messages/CFLCUGetAreaPoints.h"

CFLCUGetAreaPointsRequest::CFLCUGetAreaPointsRequest() : CuKvRequest(1016, 384, 512) {}

void CFLCUGetAreaPointsRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLCUGetAreaPointsResponse::CFLCUGetAreaPointsResponse() : CuSeparateResponse(1016) {}
