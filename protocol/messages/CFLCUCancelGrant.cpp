#include "protocol/messages/CFLCUCancelGrant.h"

CFLCUCancelGrantRequest::CFLCUCancelGrantRequest() : CuKvRequest(88, 128, 128) {}

void CFLCUCancelGrantRequest::bind(CuFieldSet& fs)
{
    fs.add("session", session);
}

CFLCUCancelGrantResponse::CFLCUCancelGrantResponse() : CuEmptyAnswer(88, true) {}
