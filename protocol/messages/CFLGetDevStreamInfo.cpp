#include "protocol/messages/CFLGetDevStreamInfo.h"

CFLGetDevStreamInfoResponse::CFLGetDevStreamInfoResponse() : SsListResponse(OP_getDevStream) {}

int CFLGetDevStreamInfoResponse::buildBody()
{
    std::string text;
    if (SsStreamXml::build("STREAM", items, text) < 0)
        return -1;
    keepBody(text);
    return 0;
}

int CFLGetDevStreamInfoResponse::parseBody(const char* text, int length)
{
    std::string error;
    int r = SsStreamXml::parse(text, length, "STREAM", items, error);
    setParseError(error);
    return r;
}
