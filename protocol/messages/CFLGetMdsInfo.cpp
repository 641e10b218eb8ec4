#include "protocol/messages/CFLGetMdsInfo.h"

CFLGetMdsInfoRequest::CFLGetMdsInfoRequest() : CuKvRequest(OP_getMdsInfo, 256, 320) {}

void CFLGetMdsInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLGetMdsInfoResponse::CFLGetMdsInfoResponse() : CuXmlResponse(OP_getMdsInfo) {}

void CFLGetMdsInfoResponse::bind(CuFieldSet& fs)
{
    fs.add("clientname", clientname);
    fs.add("password", password);
    bindUseless(fs, CuRequired);
}
