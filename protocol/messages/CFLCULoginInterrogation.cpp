#include "protocol/messages/CFLCULoginInterrogation.h"

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuItemList.h"

CFLCULoginInterrogationRequest::CFLCULoginInterrogationRequest()
    : CuKvRequest(OP_CU_LoginInterrogation, 128, 128, CuExactKeys, CuTrailingSeparator)
{
}

CFLCULoginInterrogationResponse::CFLCULoginInterrogationResponse()
{
    setOperation(OP_CU_LoginInterrogation);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLCULoginInterrogationResponse::writeParams(XmlCursor& c)
{
    c.addNode("InterrogationRoomList");
    for (const CuInterrogationRoom& r : rooms) {
        c.addNode("InterrogationRoomInfo");
        c.setInt("interrogationRoomId", r.interrogationRoomId);
        c.setString("interrogationRoomName", r.interrogationRoomName);
        c.setString("interrogationClientIP", r.interrogationClientIP);
        c.setString("deviceId", r.deviceId);
        c.setString("devIP", r.devIP);
        c.setInt("devPort", r.devPort);
        c.setString("hostLoginName", r.hostLoginName);
        c.setString("hostLoginPSW", r.hostLoginPSW);
        c.setInt("isOnline", r.isOnline);
        c.outOfNode();
    }
    c.outOfNode();
    return 0;
}

int CFLCULoginInterrogationResponse::readParams(XmlCursor& c)
{
    rooms.clear();
    CuItemList::each(c, "InterrogationRoomList", "InterrogationRoomInfo", [this](XmlCursor& i) {
        CuInterrogationRoom r;
        r.interrogationRoomId = CuItemList::number(i, "interrogationRoomId");
        CuItemList::text(i, "interrogationRoomName", r.interrogationRoomName);
        CuItemList::text(i, "interrogationClientIP", r.interrogationClientIP);
        CuItemList::text(i, "deviceId", r.deviceId);
        CuItemList::text(i, "devIP", r.devIP);
        r.devPort = CuItemList::number(i, "devPort");
        CuItemList::text(i, "hostLoginName", r.hostLoginName);
        CuItemList::text(i, "hostLoginPSW", r.hostLoginPSW);
        r.isOnline = CuItemList::number(i, "isOnline");
        rooms.push_back(r);
    });
    return 0;
}
