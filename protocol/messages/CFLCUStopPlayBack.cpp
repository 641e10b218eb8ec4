#include "protocol/messages/CFLCUStopPlayBack.h"

CFLCUStopPlayBackRequest::CFLCUStopPlayBackRequest() : CuKvRequest(OP_cuStopPlayBack, 128, 128) {}

void CFLCUStopPlayBackRequest::bind(CuFieldSet& fs)
{
    fs.add("session", session);
}
