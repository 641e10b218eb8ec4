#include "protocol/messages/CFLStopTalk.h"

CFLStopTalkRequest::CFLStopTalkRequest() : CuKvRequest(OP_stopTalk, 192, 128) {}

void CFLStopTalkRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid);
    fs.add("session", session);
    fs.add("type", type);
    fs.add("channelno", channelno);
}

CFLStopTalkResponse::CFLStopTalkResponse() : CuXmlResponse(OP_stopTalk) {}

void CFLStopTalkResponse::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid, CuRequired);
    bindUseless(fs, CuRequired);
}
