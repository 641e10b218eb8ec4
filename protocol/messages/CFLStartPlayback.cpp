#include "protocol/messages/CFLStartPlayback.h"

CFLStartPlaybackRequest::CFLStartPlaybackRequest() : CuKvRequest(OP_startPlayback, 256, 192) {}

void CFLStartPlaybackRequest::bind(CuFieldSet& fs)
{
    fs.add("token", token);
    fs.add("id", id);
    fs.add("ssId", ssId);
    fs.add("handle", handle);
    fs.add("source", source);
    fs.add("diskid", diskid);
    fs.add("cameraid", cameraid);
    fs.add("filename", filename);
    fs.add("remoteChnlIP", remoteChnlIP);
    fs.add("playbackMode", playbackMode);
}

CFLStartPlaybackResponse::CFLStartPlaybackResponse() : CuXmlResponse(OP_startPlayback) {}

void CFLStartPlaybackResponse::bind(CuFieldSet& fs)
{
    fs.add("url", url, CuRequired);
    fs.add("prot", prot, CuRequired);
    fs.add("session", session, CuRequired);
    fs.add("token", token);
}
