#include "protocol/messages/CFLGetChnRight.h"

CFLGetChnRightRequest::CFLGetChnRightRequest() : CuKvRequest(OP_getChnRight, 4224, 4224) {}

void CFLGetChnRightRequest::bind(CuFieldSet& fs)
{
    fs.add("type", type);
    fs.add("unitId", unitId);
    fs.add("channelno", channelno);
    fs.add("id", id);
    fs.add("userId", userId);
}

CFLGetChnRightResponse::CFLGetChnRightResponse() : CuXmlResponse(OP_getChnRight) {}

void CFLGetChnRightResponse::bind(CuFieldSet& fs)
{
    fs.add("time", time);
    fs.add("level", level);
    fs.add("statusRight", statusRight);
    bindUseless(fs, 0);
}

void CFLGetChnRightResponse::bindRead(CuFieldSet& fs)
{
    fs.add("time", time);
    fs.add("level", level);
    fs.add("statusRight", statusRight, CuRequired);
    bindUseless(fs, 0);
}
