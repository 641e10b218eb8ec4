#include "protocol/messages/CFLCancelGrant.h"

CFLCancelGrantRequest::CFLCancelGrantRequest() : CuKvRequest(OP_dmsCancelGrant, 128, 128) {}

void CFLCancelGrantRequest::bind(CuFieldSet& fs)
{
    fs.add("session", session);
    fs.add("clientid", clientid);
    fs.add("cameraid", cameraid);
}
