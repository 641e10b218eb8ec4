#include "protocol/messages/CFLCheckGrant.h"

CFLCheckGrantRequest::CFLCheckGrantRequest() : CuKvRequest(OP_checkGrant, 256, 256) {}

void CFLCheckGrantRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("session", session);
}

CFLCheckGrantResponse::CFLCheckGrantResponse() : CuXmlResponse(OP_checkGrant) {}

void CFLCheckGrantResponse::bind(CuFieldSet& fs)
{
    fs.add("right", right, CuRequired);
}
