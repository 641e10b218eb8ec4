#pragma once
// "getTVWallConfigInfoVMS" (357): TV-wall configuration as
// "count=<n>&data=<text>" in a body travelling apart.
#include "protocol/messages/CuCountedData.h"
#include "protocol/messages/CuMessage.h"

class CFLFunGetTVWallConfigRequest : public CuSeparateRequest, public CuCountedData {
public:
    CFLFunGetTVWallConfigRequest();
};

using CFLFunGetTVWallConfigResponse = CuEmptyResponseOf<OP_getTVWallConfigInfoVMS>;
