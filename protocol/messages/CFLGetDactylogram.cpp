#include "protocol/messages/CFLGetDactylogram.h"

CFLGetDactylogramRequest::CFLGetDactylogramRequest() : CuKvRequest(OP_GetDactylogram, 384, 4224) {}

void CFLGetDactylogramRequest::bind(CuFieldSet& fs)
{
    fs.add("rid", rid);
    fs.add("did", did);
}

CFLGetDactylogramResponse::CFLGetDactylogramResponse() : CuXmlResponse(OP_GetDactylogram, CuShortWait) {}

void CFLGetDactylogramResponse::bind(CuFieldSet& fs)
{
    fs.add("str", str);
}
