#include "protocol/messages/CFLCUGetAreaPoints.h"

CFLCUGetAreaPointsRequest::CFLCUGetAreaPointsRequest() : CuKvRequest(OP_cuGetAreaPoints, 384, 512) {}

void CFLCUGetAreaPointsRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLCUGetAreaPointsResponse::CFLCUGetAreaPointsResponse() : CuSeparateResponse(OP_cuGetAreaPoints) {}
