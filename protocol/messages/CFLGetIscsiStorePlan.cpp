#include "protocol/messages/CFLGetIscsiStorePlan.h"

#include "protocol/XmlCursor.h"

CFLGetIscsiStorePlanRequest::CFLGetIscsiStorePlanRequest() : SsUselessRequest(OP_getIscsiStorePlan) {}

CFLGetIscsiStorePlanResponse::CFLGetIscsiStorePlanResponse() : SsListResponse(OP_getIscsiStorePlan) {}

int CFLGetIscsiStorePlanResponse::toXml()
{
    try {
        XmlCursor c;
        c.createDocument("1.0", "UTF-8", "");
        SsListXml::write(c, count, items);
        SsListXml::keep(c, xmlText, xmlTextLength);
        return 0;
    } catch (...) {
        return -1;
    }
}

int CFLGetIscsiStorePlanResponse::fromXml(const char* text, int length)
{
    m_error.clear();
    try {
        XmlCursor c;
        c.loadString(text && length > 0 ? std::string(text, (size_t)length) : std::string());
        c.intoNode("STORE");
        count = c.getAttrInt("count");
        SsListXml::read(c, items);
        c.outOfNode();
        return 0;
    } catch (const std::string& e) {
        m_error = e;
    } catch (...) {
        m_error = "fromXml failed";
    }
    return -1;
}
