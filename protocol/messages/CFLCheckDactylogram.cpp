#include "protocol/messages/CFLCheckDactylogram.h"

CFLCheckDactylogramRequest::CFLCheckDactylogramRequest() : CuKvRequest(OP_CheckDactylogram, 384, 4224) {}

void CFLCheckDactylogramRequest::bind(CuFieldSet& fs)
{
    fs.add("envID", envID);
    fs.add("str", str);
}

CFLCheckDactylogramResponse::CFLCheckDactylogramResponse() : CuXmlResponse(OP_CheckDactylogram, CuShortWait) {}

void CFLCheckDactylogramResponse::bind(CuFieldSet& fs)
{
    fs.add("state", state);
}
