#include "protocol/messages/CFLGrantClient.h"

CFLGrantClientRequest::CFLGrantClientRequest() : CuGrantRequest(OP_dmsGrantClient, 5120) {}

CFLGrantClientResponse::CFLGrantClientResponse() : CuXmlResponse(OP_dmsGrantClient) {}

void CFLGrantClientResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
    bindUseless(fs, CuRequired);
}
