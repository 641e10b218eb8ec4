#include "protocol/messages/CFLGetDevMdsCfg.h"

#include "protocol/XmlCursor.h"

CFLGetDevMdsCfgRequest::CFLGetDevMdsCfgRequest() : SsUselessRequest(OP_setMdsCfg) {}

CFLGetDevMdsCfgResponse::CFLGetDevMdsCfgResponse() : SsListResponse(OP_setMdsCfg) {}

int CFLGetDevMdsCfgResponse::toXml()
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

int CFLGetDevMdsCfgResponse::fromXml(const char* text)
{
    m_error.clear();
    try {
        XmlCursor c;
        c.loadString(text ? text : "");
        c.intoNode("MDS");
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
