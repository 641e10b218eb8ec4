#include "protocol/messages/CFLCUQueryPersonCount.h"

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuCursorRead.h"

CFLCUQueryPersonCountRequest::CFLCUQueryPersonCountRequest() : CuKvRequest(OP_cuQPersonCount, 128, 128) {}

void CFLCUQueryPersonCountRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("querySession", querySession);
    fs.add("beginNum", beginNum);
    fs.add("count", count);
}

CFLCUQueryPersonCountResponse::CFLCUQueryPersonCountResponse() : CuSeparateResponse(OP_cuQPersonCount) {}

int CFLCUQueryPersonCountResponse::parseBody(const char* text, int length)
{
    if (!text || length <= 0)
        return -1;
    persons.clear();
    return readDocument(text, length, [this](XmlCursor& c) {
        c.intoNode("PersonInfo");
        if (CuCursorRead::attrInt(c, "count") > 0) {
            c.intoNode("Person");
            do {
                CuPersonCountRecord r;
                r.channel = CuCursorRead::attrInt(c, "channel");
                CuCursorRead::attrText(c, "ruleName", r.ruleName);
                r.startTime = CuCursorRead::attrUInt(c, "startTime");
                r.endTime = CuCursorRead::attrUInt(c, "endTime");
                r.enteredSubTotal = CuCursorRead::attrInt(c, "enteredSubTotal");
                r.exitedSubtotal = CuCursorRead::attrInt(c, "exitedSubtotal");
                r.avgInside = CuCursorRead::attrInt(c, "avgInside");
                r.maxInside = CuCursorRead::attrInt(c, "maxInside");
                persons.push_back(r);
            } while (c.nextNode("Person"));
            c.outOfNode();
        }
        c.outOfNode();
    });
}

int CFLCUQueryPersonCountResponse::buildBody()
{
    return buildDocument([this](XmlCursor& c) {
        c.addNode("PersonInfo");
        c.setAttrInt("count", (int32_t)persons.size());
        for (const CuPersonCountRecord& r : persons) {
            c.addNode("Person");
            c.setAttrInt("channel", r.channel);
            c.setAttr("ruleName", r.ruleName);
            c.setAttrUInt("startTime", r.startTime);
            c.setAttrUInt("endTime", r.endTime);
            c.setAttrInt("enteredSubTotal", r.enteredSubTotal);
            c.setAttrInt("exitedSubtotal", r.exitedSubtotal);
            c.setAttrInt("avgInside", r.avgInside);
            c.setAttrInt("maxInside", r.maxInside);
            c.outOfNode();
        }
        c.outOfNode();
    });
}
