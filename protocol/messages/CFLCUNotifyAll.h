#pragma once
// "CU_NotifyAll" (2089): tells every client the online state of a user;
// the large answer lists the users online ("OnlineUserList").
#include <cstdint>
#include <vector>

#include "protocol/CFLLargeMessageResponse.h"
#include "protocol/messages/CuMessage.h"

class CFLCUNotifyAllRequest : public CuKvRequest<CFLCUNotifyAllRequest> {
public:
    CFLCUNotifyAllRequest();
    void bind(CuFieldSet& fs);

    char m_userName[32] = {0};
    char m_ip[32] = {0};
    char m_roomName[32] = {0};
    char m_roomId[32] = {0};
    uint32_t m_firstTimeAsk = 0;
    uint32_t m_status = 0;
};

struct CuOnlineUser {
    char userName[64] = {0};
    char ip[46] = {0};
    char roomName[32] = {0};
    char roomId[32] = {0};
    int32_t status = 0;
};

class CFLCUNotifyAllResponse : public CFLLargeMessageResponse {
public:
    CFLCUNotifyAllResponse();

    std::vector<CuOnlineUser> users;

protected:
    int writeParams(XmlCursor& c) override;
    int readParams(XmlCursor& c) override;
};
