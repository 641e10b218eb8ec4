#include "protocol/messages/CFLCUStopIscsiPlayBack.h"

CFLCUStopIscsiPlayBackRequest::CFLCUStopIscsiPlayBackRequest() : CuKvRequest(348, 128, 128) {}

void CFLCUStopIscsiPlayBackRequest::bind(CuFieldSet& fs)
{
    fs.add("session", session);
    bindUseless(fs);
}

CFLCUStopIscsiPlayBackResponse::CFLCUStopIscsiPlayBackResponse() : CuEmptyAnswer(348, true) {}
