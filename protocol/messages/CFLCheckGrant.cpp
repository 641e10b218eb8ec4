#include "protocol/messages/CFLCheckGrant.h"

CFLCheckGrantRequest::CFLCheckGrantRequest() : CuKvRequest(175, 256, 256) {}

void CFLCheckGrantRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("session", session);
}

CFLCheckGrantResponse::CFLCheckGrantResponse() : CuXmlResponse(175) {}

void CFLCheckGrantResponse::bind(CuFieldSet& fs)
{
    fs.add("right", right, CuRequired);
}
