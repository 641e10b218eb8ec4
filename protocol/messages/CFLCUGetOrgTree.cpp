#include "protocol/messages/CFLCUGetOrgTree.h"

CFLCUGetOrgTreeRequest::CFLCUGetOrgTreeRequest() : CuKvRequest(OP_cuGetOrgTree, 512, 512) {}

void CFLCUGetOrgTreeRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("type", type);
    fs.add("compresstype", compresstype);
    fs.add("subType", subType);
    fs.add("code", code);
    fs.add("time", time);
    fs.add("reserved", reserved);
}
