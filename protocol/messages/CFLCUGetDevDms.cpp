#include "protocol/messages/CFLCUGetDevDms.h"

CFLCUGetDevDmsRequest::CFLCUGetDevDmsRequest() : CuKvRequest(OP_cuGetDevDms, 192, 192) {}

void CFLCUGetDevDmsRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("devid", devid);
    fs.add("reserved", reserved);
}

CFLCUGetDevDmsResponse::CFLCUGetDevDmsResponse() : CuXmlResponse(OP_cuGetDevDms) {}

void CFLCUGetDevDmsResponse::bind(CuFieldSet& fs)
{
    fs.add("dmsId", dmsId, CuRequired);
    fs.add("dmsAddr", dmsAddr, CuRequired);
}
