#include "protocol/messages/CFLStartTalk.h"

CFLStartTalkRequest::CFLStartTalkRequest() : CuKvRequest(OP_startTalk, 2112, 2048) {}

void CFLStartTalkRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid);
    fs.add("devport", devport);
    fs.add("devip", devip);
    fs.add("username", username);
    fs.add("userpsw", userpsw);
    fs.add("autiotype", autiotype);
    fs.add("provider", provider);
    fs.add("devtype", devtype);
    fs.add("talkMode", talkMode);
    fs.add("type", type);
    fs.add("channelno", channelno);
    fs.add("url", url);
    fs.add("audiobit", audiobit);
    fs.add("auSampleRate", auSampleRate);
    fs.add("token", token);
}

CFLStartTalkResponse::CFLStartTalkResponse() : CuXmlResponse(OP_startTalk) {}

void CFLStartTalkResponse::bind(CuFieldSet& fs)
{
    fs.add("token", token, CuRequired);
    fs.add("session", session, CuRequired);
    fs.add("autiotype", autiotype, CuRequired);
    fs.add("cameraid", cameraid, CuRequired);
    fs.add("url", url, CuRequired);
    fs.add("audiobit", audiobit);
    fs.add("auSampleRate", auSampleRate);
    fs.add("type", type);
    fs.add("channelno", channelno);
    fs.add("_registerAddr", _registerAddr);
    fs.add("_md5Token", _md5Token);
}
