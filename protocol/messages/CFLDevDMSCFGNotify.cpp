#include "protocol/messages/CFLDevDMSCFGNotify.h"

#include "protocol/XmlCursor.h"

CFLDevDMSCFGNotifyRequest::CFLDevDMSCFGNotifyRequest() : SsListRequest(OP_notifyDevMdsCfg) {}

int CFLDevDMSCFGNotifyRequest::toXml()
{
    try {
        XmlCursor c;
        c.createDocument("1.0", "UTF-8", "");
        c.addNode("xml");
        c.addNode("other");
        c.setAttrValue("ip", ip);
        c.setAttrUInt("port", port);
        c.outOfNode();
        SsListXml::write(c, count, items);
        c.outOfNode();
        SsListXml::keep(c, xmlText, xmlTextLength);
        return 0;
    } catch (...) {
        return -1;
    }
}

int CFLDevDMSCFGNotifyRequest::fromXml(const char* text, int length)
{
    try {
        XmlCursor c;
        c.loadString(text && length > 0 ? std::string(text, (size_t)length) : std::string());
        c.intoNode("xml");
        if (c.hasNode("other")) {
            c.intoNode("other");
            cuCopyText(ip, sizeof ip, c.getAttrValue("ip").c_str());
            port = c.getAttrUInt("port");
            c.outOfNode();
        }
        if (c.hasNode("MDS")) {
            c.intoNode("MDS");
            count = c.getAttrInt("count");
            SsListXml::read(c, items);
            c.outOfNode();
        }
        c.outOfNode();
        return 0;
    } catch (...) {
        return -1;
    }
}

CFLDevDMSCFGNotifyResponse::CFLDevDMSCFGNotifyResponse() : CuEmptyAnswer(OP_notifyDevMdsCfg, true) {}
