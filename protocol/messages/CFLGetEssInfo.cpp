#include "protocol/messages/CFLGetEssInfo.h"

CFLGetEssInfoResponse::CFLGetEssInfoResponse() : SsListResponse(OP_getEssInfo) {}

int CFLGetEssInfoResponse::buildBody()
{
    std::string text;
    if (SsStreamXml::build("ESS", items, text) < 0)
        return -1;
    keepBody(text);
    return 0;
}

int CFLGetEssInfoResponse::parseBody(const char* text, int length)
{
    std::string error;
    int r = SsStreamXml::parse(text, length, "ESS", items, error);
    setParseError(error);
    return r;
}
