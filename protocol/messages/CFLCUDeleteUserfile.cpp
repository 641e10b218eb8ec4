#include "protocol/messages/CFLCUDeleteUserfile.h"

CFLCUDeleteUserfileRequest::CFLCUDeleteUserfileRequest() : CuKvRequest(OP_deletuserfile, 4224, 4224) {}

void CFLCUDeleteUserfileRequest::bind(CuFieldSet& fs)
{
    fs.add("filename", filename);
    fs.add("tvwallId", tvwallId);
    fs.add("taskId", taskId);
}

CFLCUDeleteUserfileResponse::CFLCUDeleteUserfileResponse() : CuXmlResponse(OP_deletuserfile) {}

void CFLCUDeleteUserfileResponse::bind(CuFieldSet& fs)
{
    fs.add("result", result);
}
