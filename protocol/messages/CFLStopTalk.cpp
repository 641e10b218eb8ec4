#include "protocol/messages/CFLStopTalk.h"

CFLStopTalkRequest::CFLStopTalkRequest() : CuKvRequest(101, 192, 128) {}

void CFLStopTalkRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid);
    fs.add("session", session);
    fs.add("type", type);
    fs.add("channelno", channelno);
}

CFLStopTalkResponse::CFLStopTalkResponse() : CuXmlResponse(101) {}

void CFLStopTalkResponse::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid, CuRequired);
    bindUseless(fs, CuRequired);
}
