#include "protocol/messages/CFLFunGetTVWallConfig.h"

CFLFunGetTVWallConfigRequest::CFLFunGetTVWallConfigRequest()
    : CuSeparateRequest(OP_getTVWallConfigInfoVMS), CuCountedData(Copying)
{
}
