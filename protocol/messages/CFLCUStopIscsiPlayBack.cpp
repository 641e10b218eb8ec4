#include "protocol/messages/CFLCUStopIscsiPlayBack.h"

CFLCUStopIscsiPlayBackRequest::CFLCUStopIscsiPlayBackRequest() : CuKvRequest(OP_cuStopIscsiPlayback, 128, 128) {}

void CFLCUStopIscsiPlayBackRequest::bind(CuFieldSet& fs)
{
    fs.add("session", session);
    bindUseless(fs);
}
