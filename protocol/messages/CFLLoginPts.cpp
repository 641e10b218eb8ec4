#include "protocol/messages/CFLLoginPts.h"

CFLLoginPtsRequest::CFLLoginPtsRequest() : CuKvRequest(OP_funLoginPts, 256, 512) {}

void CFLLoginPtsRequest::bind(CuFieldSet& fs)
{
    fs.add("username", username);
    fs.add("password", password);
}

CFLLoginPtsResponse::CFLLoginPtsResponse() : CuXmlResponse(OP_funLoginPts) {}

void CFLLoginPtsResponse::bind(CuFieldSet& fs)
{
    fs.add("sessionkey", sessionkey, CuRequired);
    fs.add("heartbeat", heartbeat, CuRequired);
    bindUseless(fs, CuRequired);
}
