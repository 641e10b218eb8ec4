#include "protocol/messages/CFLGetMdsInfo.h"

CFLGetMdsInfoRequest::CFLGetMdsInfoRequest() : CuKvRequest(347, 256, 320) {}

void CFLGetMdsInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLGetMdsInfoResponse::CFLGetMdsInfoResponse() : CuXmlResponse(347) {}

void CFLGetMdsInfoResponse::bind(CuFieldSet& fs)
{
    fs.add("clientname", clientname);
    fs.add("password", password);
    bindUseless(fs, CuRequired);
}
