#include "protocol/messages/CFLGetBlockInfo.h"

CFLGetBlockInfoRequest::CFLGetBlockInfoRequest() : CuKvRequest(OP_getBlockInfo, 128, 128) {}

void CFLGetBlockInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("streamid", streamid);
    fs.add("begintime", begintime);
    fs.add("endtime", endtime);
    fs.add("diskid", diskid);
}

CFLGetBlockInfoResponse::CFLGetBlockInfoResponse() : SsListResponse(OP_getBlockInfo) {}

int CFLGetBlockInfoResponse::buildBody()
{
    std::string text;
    if (SsStreamXml::build("BLOCK", items, text) < 0)
        return -1;
    keepBody(text);
    return 0;
}

int CFLGetBlockInfoResponse::parseBody(const char* text, int length)
{
    std::string error;
    int r = SsStreamXml::parse(text, length, "BLOCK", items, error);
    setParseError(error);
    return r;
}
