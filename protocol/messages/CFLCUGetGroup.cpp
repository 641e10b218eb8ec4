#include "protocol/messages/CFLCUGetGroup.h"

CFLCUGetGroupRequest::CFLCUGetGroupRequest() : CuKvRequest(OP_cuGetGroup, 256, 256) {}

void CFLCUGetGroupRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("type", type);
    fs.add("subType", subType);
    fs.add("code", code);
    fs.add("reserved", reserved);
}
