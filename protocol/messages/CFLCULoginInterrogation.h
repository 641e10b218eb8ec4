#pragma once
// "CU_LoginInterrogation" (2085): the interrogation rooms of a login; the
// large answer lists them ("InterrogationRoomList").
#include <cstdint>
#include <vector>

#include "protocol/CFLLargeMessageResponse.h"
#include "protocol/messages/CuMessage.h"

class CFLCULoginInterrogationRequest : public CuKvRequest<CFLCULoginInterrogationRequest> {
public:
    CFLCULoginInterrogationRequest();
    void bind(CuFieldSet& fs) { fs.add("m_loginUserName", m_loginUserName); }

    char m_loginUserName[32] = {0};
};

struct CuInterrogationRoom {
    int32_t interrogationRoomId = 0;
    char interrogationRoomName[64] = {0};
    char interrogationClientIP[32] = {0};
    char deviceId[32] = {0};
    char devIP[32] = {0};
    int32_t devPort = 0;
    char hostLoginName[32] = {0};
    char hostLoginPSW[16] = {0};
    int32_t isOnline = 0;
};

class CFLCULoginInterrogationResponse : public CFLLargeMessageResponse {
public:
    CFLCULoginInterrogationResponse();

    std::vector<CuInterrogationRoom> rooms;

protected:
    int writeParams(XmlCursor& c) override;
    int readParams(XmlCursor& c) override;
};
