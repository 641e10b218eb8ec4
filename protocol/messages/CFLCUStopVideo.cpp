#include "protocol/messages/CFLCUStopVideo.h"

CFLCUStopVideoRequest::CFLCUStopVideoRequest() : CuKvRequest(50, 128, 128) {}

void CFLCUStopVideoRequest::bind(CuFieldSet& fs)
{
    fs.add("planId", planId);
    fs.add("session", session);
}

CFLCUStopVideoResponse::CFLCUStopVideoResponse() : CuEmptyAnswer(50, false) {}
