#include "protocol/messages/CFLGetIscsiStorePlan.h"

CFLGetIscsiStorePlanResponse::CFLGetIscsiStorePlanResponse() : SsXmlListResponse(OP_getIscsiStorePlan, "STORE") {}

int CFLGetIscsiStorePlanResponse::fromXml(const char* text, int length)
{
    return readXml(text && length > 0 ? std::string(text, (size_t)length) : std::string());
}
