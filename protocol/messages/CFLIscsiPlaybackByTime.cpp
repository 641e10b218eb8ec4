#include "protocol/messages/CFLIscsiPlaybackByTime.h"

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuCursorFields.h"

CFLIscsiPlaybackByTimeRequest::CFLIscsiPlaybackByTimeRequest() : CuSeparateRequest(OP_issciTimePlayback) {}

int CFLIscsiPlaybackByTimeRequest::encode()
{
    return encodeRequest();
}

int CFLIscsiPlaybackByTimeRequest::buildBody()
{
    std::string out;
    int built = CuCursorFields::buildDocument(out, [&](XmlCursor& c) {
        c.addNode("xml");
        c.addNode("other");
        c.setAttrUInt("id", id);
        c.setAttr("cameraid", cameraid);
        c.setAttrUInt("begintime", begintime);
        c.setAttrUInt("endtime", endtime);
        c.setAttrUInt("streamtype", streamtype);
        c.setAttr("diskid", diskid);
        c.setAttrUInt("size", size);
        c.outOfNode();
        c.addNode("BLOCK");
        for (const IscsiBlockRecord& b : blocks) {
            c.addNode("List");
            c.setAttrUInt("id", b.id);
            c.setAttrUInt("streamid", b.streamid);
            c.setAttrUInt("recycleTimestamp", b.recycleTimestamp);
            c.setAttrUInt("beginTimestamp", b.beginTimestamp);
            c.setAttrUInt("endTimestamp", b.endTimestamp);
            c.setAttrUInt("isLocked", b.isLocked);
            c.outOfNode();
        }
        c.outOfNode();
        c.outOfNode();
    });
    if (built != 0)
        return -1;
    m_bodyLength = m_body.keep(out.c_str(), out.size());
    setContentTypeCode(HTTP_CT_OCTET_STREAM);
    return 0;
}

int CFLIscsiPlaybackByTimeRequest::parseBody(const char* text, int length)
{
    try {
        XmlCursor c;
        c.loadString(text && length > 0 ? std::string(text, (size_t)length) : std::string());
        c.intoNode("xml");
        // "other" and "BLOCK" may each be absent; what is there is read.
        if (c.hasNode("other")) {
            c.intoNode("other");
            id = c.getAttrUInt("id");
            cuCopyText(cameraid, sizeof cameraid, c.getAttr("cameraid").c_str());
            begintime = c.getAttrUInt("begintime");
            endtime = c.getAttrUInt("endtime");
            streamtype = (uint16_t)c.getAttrUInt("streamtype");
            cuCopyText(diskid, sizeof diskid, c.getAttr("diskid").c_str());
            size = c.getAttrUInt("size");
            c.outOfNode();
        }
        if (c.hasNode("BLOCK")) {
            c.intoNode("BLOCK");
            if (c.hasNode("List")) {
                c.intoNode("List");
                do {
                    IscsiBlockRecord b;
                    b.id = c.getAttrUInt("id");
                    b.streamid = c.getAttrUInt("streamid");
                    b.recycleTimestamp = c.getAttrUInt("recycleTimestamp");
                    b.beginTimestamp = c.getAttrUInt("beginTimestamp");
                    b.endTimestamp = c.getAttrUInt("endTimestamp");
                    b.isLocked = c.getAttrUInt("isLocked");
                    blocks.push_back(b);
                } while (c.nextNode("List"));
                c.outOfNode();
            }
            c.outOfNode();
        }
        c.outOfNode();
        return 0;
    } catch (...) {
        return -1;
    }
}

CFLIscsiPlaybackByTimeResponse::CFLIscsiPlaybackByTimeResponse() : CuMediaAnswer(OP_issciTimePlayback) {}
