#include "protocol/messages/RecordStatusPlusRequest.h"

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuCursorFields.h"

RecordStatusPlusRequest::RecordStatusPlusRequest(uint32_t op) : CuSeparateRequest(op) {}

int RecordStatusPlusRequest::encode()
{
    setContentTypeCode(HTTP_CT_TEXT_XML);
    return CuSeparateRequest::encode();
}

int RecordStatusPlusRequest::buildBody()
{
    std::string out;
    int built = CuCursorFields::buildDocument(out, [&](XmlCursor& c) {
        c.addNode("Record");
        c.setAttrUInt("type", type);
        c.setAttr("day", day);
        c.setAttrUInt("count", count);
        for (const std::string& cam : cameras) {
            c.addNode("list");
            c.setAttr("camaraID", cam.c_str());
            c.outOfNode();
        }
        c.outOfNode();
    });
    if (built != 0)
        return -1;
    m_bodyLength = m_body.keep(out.c_str(), out.size());
    return 0;
}

int RecordStatusPlusRequest::parseBody(const char* text)
{
    try {
        XmlCursor c;
        c.loadString(text ? text : "");
        c.intoNode("Record");
        type = (uint32_t)c.getAttrInt("type");
        cuCopyText(day, sizeof day, c.getAttr("day").c_str());
        if (c.hasNode("list")) {
            c.intoNode("list");
            do {
                char cam[64];
                cuCopyText(cam, sizeof cam, c.getAttr("camaraID").c_str());
                cameras.push_back(cam);
            } while (c.nextNode("list"));
        }
        return 0;
    } catch (...) {
        return -1;
    }
}
