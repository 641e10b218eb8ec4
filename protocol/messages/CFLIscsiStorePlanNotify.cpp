#include "protocol/messages/CFLIscsiStorePlanNotify.h"

#include "protocol/XmlCursor.h"

CFLIscsiStorePlanNotifyRequest::CFLIscsiStorePlanNotifyRequest() : SsListRequest(OP_iscsiStorePlanNotify) {}

int CFLIscsiStorePlanNotifyRequest::toXml()
{
    try {
        XmlCursor c;
        c.createDocument("1.0", "UTF-8", "");
        c.addNode("xml");
        c.addNode("other");
        c.setAttrValue("devid", devid);
        c.setAttrValue("channelid", channelid);
        c.outOfNode();
        SsListXml::write(c, count, items);
        c.outOfNode();
        SsListXml::keep(c, xmlText, xmlTextLength);
        return 0;
    } catch (...) {
        return -1;
    }
}

int CFLIscsiStorePlanNotifyRequest::fromXml(const char* text, int length)
{
    try {
        XmlCursor c;
        c.loadString(text && length > 0 ? std::string(text, (size_t)length) : std::string());
        c.intoNode("xml");
        if (c.hasNode("other")) {
            c.intoNode("other");
            cuCopyText(devid, sizeof devid, c.getAttrValue("devid").c_str());
            cuCopyText(channelid, sizeof channelid, c.getAttrValue("channelid").c_str());
            c.outOfNode();
        }
        if (c.hasNode("STORE")) {
            c.intoNode("STORE");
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

CFLIscsiStorePlanNotifyResponse::CFLIscsiStorePlanNotifyResponse() : CuEmptyAnswer(OP_iscsiStorePlanNotify, true) {}
