#include "protocol/messages/CFLDevStreamInfoNotify.h"

#include "protocol/XmlCursor.h"

CFLDevStreamInfoNotifyRequest::CFLDevStreamInfoNotifyRequest() : SsListRequest(OP_devStreamNotify, HTTP_CT_OCTET_STREAM)
{
}

int CFLDevStreamInfoNotifyRequest::buildBody()
{
    try {
        XmlCursor c;
        SsStreamXml::start(c, "xml");
        c.addNode("other");
        c.setAttr("devid", devid);
        c.outOfNode();
        c.addNode("STREAM");
        SsStreamXml::write(c, items);
        std::string out;
        c.saveString(out);
        keepBody(out);
        return 0;
    } catch (...) {
        return -1;
    }
}

int CFLDevStreamInfoNotifyRequest::parseBody(const char* text, int length)
{
    try {
        XmlCursor c;
        SsStreamXml::open(c, text, length, "xml");
        if (c.hasNode("other")) {
            c.intoNode("other");
            cuCopyText(devid, sizeof devid, c.getAttr("devid").c_str());
            c.outOfNode();
        }
        if (c.hasNode("STREAM")) {
            c.intoNode("STREAM");
            SsStreamXml::read(c, items);
        }
        return 0;
    } catch (const std::string& e) {
        setParseError(e);
    } catch (...) {
        setParseError("parseBody failed");
    }
    return -1;
}
