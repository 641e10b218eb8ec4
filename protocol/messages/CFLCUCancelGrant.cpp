#include "protocol/messages/CFLCUCancelGrant.h"

CFLCUCancelGrantRequest::CFLCUCancelGrantRequest() : CuKvRequest(OP_cuCancelGrant, 128, 128) {}

void CFLCUCancelGrantRequest::bind(CuFieldSet& fs)
{
    fs.add("session", session);
}
