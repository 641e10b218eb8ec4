#include "protocol/messages/CFLCUGetDevDms.h"

CFLCUGetDevDmsRequest::CFLCUGetDevDmsRequest() : CuKvRequest(174, 192, 192) {}

void CFLCUGetDevDmsRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("devid", devid);
    fs.add("reserved", reserved);
}

CFLCUGetDevDmsResponse::CFLCUGetDevDmsResponse() : CuXmlResponse(174) {}

void CFLCUGetDevDmsResponse::bind(CuFieldSet& fs)
{
    fs.add("dmsId", dmsId, CuRequired);
    fs.add("dmsAddr", dmsAddr, CuRequired);
}
