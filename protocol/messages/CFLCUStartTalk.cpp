#include "protocol/messages/CFLCUStartTalk.h"

CFLCUStartTalkRequest::CFLCUStartTalkRequest() : CuKvRequest(OP_cuStartTalk, 192, 128) {}

void CFLCUStartTalkRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid);
    fs.add("autiotype", autiotype);
    fs.add("talkMode", talkMode);
    fs.add("type", type);
    fs.add("audiobit", audiobit);
    fs.add("auSampleRate", auSampleRate);
    fs.add("channelno", channelno);
}

CFLCUStartTalkResponse::CFLCUStartTalkResponse() : CuXmlResponse(OP_cuStartTalk) {}

void CFLCUStartTalkResponse::bind(CuFieldSet& fs)
{
    fs.add("token", token, CuRequired);
    fs.add("autiotype", autiotype, CuRequired);
    fs.add("session", session, CuRequired);
    fs.add("url", url, CuRequired);
    fs.add("audiobit", audiobit);
    fs.add("auSampleRate", auSampleRate);
}
