#include "protocol/messages/CFLGetDactylogram.h"

CFLGetDactylogramRequest::CFLGetDactylogramRequest() : CuKvRequest(2000, 384, 4224) {}

void CFLGetDactylogramRequest::bind(CuFieldSet& fs)
{
    fs.add("rid", rid);
    fs.add("did", did);
}

CFLGetDactylogramResponse::CFLGetDactylogramResponse() : CuXmlResponse(2000, CuShortWait) {}

void CFLGetDactylogramResponse::bind(CuFieldSet& fs)
{
    fs.add("str", str);
}
