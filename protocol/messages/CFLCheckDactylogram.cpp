#include "protocol/messages/CFLCheckDactylogram.h"

CFLCheckDactylogramRequest::CFLCheckDactylogramRequest() : CuKvRequest(2001, 384, 4224) {}

void CFLCheckDactylogramRequest::bind(CuFieldSet& fs)
{
    fs.add("envID", envID);
    fs.add("str", str);
}

CFLCheckDactylogramResponse::CFLCheckDactylogramResponse() : CuXmlResponse(2001, CuShortWait) {}

void CFLCheckDactylogramResponse::bind(CuFieldSet& fs)
{
    fs.add("state", state);
}
