#include "protocol/messages/CFLCUQueryFile.h"

CFLCUQueryFileRequest::CFLCUQueryFileRequest() : CuKvRequest(97, 128, 128) {}

void CFLCUQueryFileRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLCUQueryFileResponse::CFLCUQueryFileResponse() : CuXmlResponse(97, CuShortWait) {}

void CFLCUQueryFileResponse::bind(CuFieldSet& fs)
{
    fs.add("lanUrl", lanUrl, CuRequired);
    fs.add("wanUrl", wanUrl, CuRequired);
}
