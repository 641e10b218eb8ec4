#include "protocol/messages/CFLDevStreamInfoNotify.h"

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuCursorFields.h"

CFLDevStreamInfoNotifyRequest::CFLDevStreamInfoNotifyRequest() : SsListRequest(OP_devStreamNotify, HTTP_CT_OCTET_STREAM)
{
}

int CFLDevStreamInfoNotifyRequest::buildBody()
{
    std::string out;
    if (CuCursorFields::buildDocument(out, [this](XmlCursor& c) {
            c.addNode("xml");
            c.addNode("other");
            c.setAttr("devid", devid);
            c.outOfNode();
            c.addNode("STREAM");
            SsStreamXml::write(c, items);
        }) != 0)
        return -1;
    keepBody(out);
    return 0;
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
