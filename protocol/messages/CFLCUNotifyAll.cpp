#include "protocol/messages/CFLCUNotifyAll.h"

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuItemList.h"

CFLCUNotifyAllRequest::CFLCUNotifyAllRequest()
    : CuKvRequest(OP_CU_NotifyAll, 128, 128, CuExactKeys, CuTrailingSeparator)
{
}

void CFLCUNotifyAllRequest::bind(CuFieldSet& fs)
{
    fs.add("m_userName", m_userName);
    fs.add("m_ip", m_ip);
    fs.add("m_roomName", m_roomName);
    fs.add("m_roomId", m_roomId);
    fs.add("m_firstTimeAsk", m_firstTimeAsk);
    fs.add("m_status", m_status);
}

CFLCUNotifyAllResponse::CFLCUNotifyAllResponse()
{
    setOperation(OP_CU_NotifyAll);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLCUNotifyAllResponse::writeParams(XmlCursor& c)
{
    c.addNode("OnlineUserList");
    for (const CuOnlineUser& u : users) {
        c.addNode("OnlineUserInfo");
        c.setString("userName", u.userName);
        c.setString("ip", u.ip);
        c.setString("roomName", u.roomName);
        c.setString("roomId", u.roomId);
        c.setInt("status", u.status);
        c.outOfNode();
    }
    c.outOfNode();
    return 0;
}

int CFLCUNotifyAllResponse::readParams(XmlCursor& c)
{
    users.clear();
    CuItemList::each(c, "OnlineUserList", "OnlineUserInfo", [this](XmlCursor& i) {
        CuOnlineUser u;
        CuItemList::text(i, "userName", u.userName);
        CuItemList::text(i, "ip", u.ip);
        CuItemList::text(i, "roomName", u.roomName);
        CuItemList::text(i, "roomId", u.roomId);
        u.status = CuItemList::number(i, "status");
        users.push_back(u);
    });
    return 0;
}
