#include "protocol/messages/CFLCUQueryFile.h"

CFLCUQueryFileRequest::CFLCUQueryFileRequest() : CuKvRequest(OP_cuQueryFile, 128, 128) {}

void CFLCUQueryFileRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLCUQueryFileResponse::CFLCUQueryFileResponse() : CuXmlResponse(OP_cuQueryFile, CuShortWait) {}

void CFLCUQueryFileResponse::bind(CuFieldSet& fs)
{
    fs.add("lanUrl", lanUrl, CuRequired);
    fs.add("wanUrl", wanUrl, CuRequired);
}
