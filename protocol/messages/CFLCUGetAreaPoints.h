#pragma once
// "cuGetAreaPoints" (1016): the positions of one area, answered as a sized XML body.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuSizedXmlBody.h"

class CFLCUGetAreaPointsRequest : public CuKvRequest<CFLCUGetAreaPointsRequest> {
public:
    CFLCUGetAreaPointsRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
};

class CFLCUGetAreaPointsResponse : public CuSeparateResponse, public CuSizedXmlBody {
public:
    CFLCUGetAreaPointsResponse();
};
