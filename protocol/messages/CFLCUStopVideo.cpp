#include "protocol/messages/CFLCUStopVideo.h"

CFLCUStopVideoRequest::CFLCUStopVideoRequest() : CuKvRequest(OP_cuStopVideo, 128, 128) {}

void CFLCUStopVideoRequest::bind(CuFieldSet& fs)
{
    fs.add("planId", planId);
    fs.add("session", session);
}
