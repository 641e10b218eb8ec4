#include "protocol/messages/CFLCUGetDoorAuth.h"

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuCursorRead.h"

CFLCUGetDoorAuthRequest::CFLCUGetDoorAuthRequest() : CuKvRequest(OP_cuGetDoorAuth, 192, 128) {}

void CFLCUGetDoorAuthRequest::bind(CuFieldSet& fs)
{
    fs.add("doorID", doorID);
    fs.add("cardID", cardID);
}

CFLCUGetDoorAuthResponse::CFLCUGetDoorAuthResponse()
{
    setOperation(OP_cuGetDoorAuth);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLCUGetDoorAuthResponse::writeParams(XmlCursor& c)
{
    c.addNode("DAList");
    for (const DoorAuthRecord& r : doorAuths) {
        c.addNode("DAInfo");
        c.setInt("tgId", r.tgId);
        c.setString("tgName", r.tgName);
        c.setString("subName", r.subName);
        c.setInt("weekDay", r.weekDay);
        c.setString("BT", r.BT);
        c.setString("ET", r.ET);
        c.setInt("HS", r.HS);
        c.outOfNode();
    }
    c.outOfNode();
    return 0;
}

int CFLCUGetDoorAuthResponse::readParams(XmlCursor& c)
{
    c.intoNode("DAList");
    {
        c.intoNode("DAInfo");
        do {
            DoorAuthRecord rec;
            rec.tgId = c.getInt("tgId");
            CuCursorRead::itemText(c, "tgName", rec.tgName);
            CuCursorRead::itemText(c, "subName", rec.subName);
            rec.weekDay = c.getInt("weekDay");
            CuCursorRead::itemText(c, "BT", rec.BT);
            CuCursorRead::itemText(c, "ET", rec.ET);
            rec.HS = c.getInt("HS");
            doorAuths.push_back(rec);
        } while (c.nextNode("DAInfo"));
        c.outOfNode();
    }
    c.outOfNode();
    return 0;
}
