#include "protocol/messages/CFLCUStartPlayBack.h"

CFLCUStartPlayBackRequest::CFLCUStartPlayBackRequest() : CuUrlRequest(OP_cuStartPlayBack, CuShortFails) {}

void CFLCUStartPlayBackRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("source", source);
    fs.add("ssId", ssId);
    fs.add("handle", handle);
    fs.add("diskid", diskid);
    fs.add("cameraid", cameraid);
    fs.add("filename", filename);
    fs.add("nvrId", nvrId);
    fs.add("playbackMode", playbackMode);
}

CFLCUStartPlayBackResponse::CFLCUStartPlayBackResponse() : CuMediaAnswer(OP_cuStartPlayBack) {}
