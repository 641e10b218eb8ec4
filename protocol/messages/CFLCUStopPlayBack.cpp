#include "protocol/messages/CFLCUStopPlayBack.h"

CFLCUStopPlayBackRequest::CFLCUStopPlayBackRequest() : CuKvRequest(53, 128, 128) {}

void CFLCUStopPlayBackRequest::bind(CuFieldSet& fs)
{
    fs.add("session", session);
}

CFLCUStopPlayBackResponse::CFLCUStopPlayBackResponse() : CuEmptyAnswer(53, false) {}
