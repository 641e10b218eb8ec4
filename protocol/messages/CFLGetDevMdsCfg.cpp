#include "protocol/messages/CFLGetDevMdsCfg.h"

CFLGetDevMdsCfgRequest::CFLGetDevMdsCfgRequest() : SsUselessRequest(OP_setMdsCfg) {}

CFLGetDevMdsCfgResponse::CFLGetDevMdsCfgResponse() : SsXmlListResponse(OP_setMdsCfg, "MDS") {}

int CFLGetDevMdsCfgResponse::fromXml(const char* text)
{
    return readXml(text ? text : "");
}
