#include "protocol/messages/CFLCUStopTalk.h"

CFLCUStopTalkRequest::CFLCUStopTalkRequest() : CuKvRequest(OP_cuStopTalk, 192, 128) {}

void CFLCUStopTalkRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid);
    fs.add("session", session);
    fs.add("type", type);
    fs.add("channelno", channelno);
}
