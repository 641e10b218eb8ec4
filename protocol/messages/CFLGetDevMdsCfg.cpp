#include "protocol/messages/CFLGetDevMdsCfg.h"

CFLGetDevMdsCfgResponse::CFLGetDevMdsCfgResponse() : SsXmlListResponse(OP_setMdsCfg, "MDS") {}

int CFLGetDevMdsCfgResponse::fromXml(const char* text)
{
    return readXml(text ? text : "");
}
