#include "protocol/messages/CFLCUStopVideo.h"

CFLCUStopVideoRequest::CFLCUStopVideoRequest() : CuKvRequest(OP_cuStopVideo, 128, 128) {}

void CFLCUStopVideoRequest::bind(CuFieldSet& fs)
{
    fs.add("planId", planId);
    fs.add("session", session);
}

CFLCUStopVideoResponse::CFLCUStopVideoResponse() : CuEmptyAnswer(OP_cuStopVideo, false) {}
