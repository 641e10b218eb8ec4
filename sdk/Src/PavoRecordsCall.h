#pragma once
// Call-server records (3003..3012); the login record 3002 is in PavoRecordsLink.h.
#include "sdk/Src/PavoRecordsBase.h"
#include <cstdint>
#include <string>

namespace Pavo {

class StartCallMsg : public PavoCBMessage {
public:
    StartCallMsg() : PavoCBMessage(PAVO_CMD_START_CALL, PAVO_KIND_REQUEST) {}
    int32_t nSessionId = 0;
    char szGroupId[64] = {};
    std::string strAnswer1;
    std::string strAnswer2;
    std::string strMedia; // the session's media description
    int32_t nMediaLen = 0;
    int32_t nValue1 = 0;
    int32_t nValue2 = 1;
    int32_t nValue3 = 0;
    int32_t nValue4 = 0;
    int32_t nValue5 = 1;
    fPavoMediaDataCallBack pDataCallback = nullptr;
    void* pUserParam = nullptr;
    intptr_t nWord1 = 0;
    intptr_t nWord2 = 0;
    intptr_t nWord3 = 0;
    int32_t nSipId1 = 0;
    int32_t nSipId2 = 0;
    int32_t nSipId3 = 0;
    int32_t nCallType = 1; // 1 group call, otherwise an individual call
};

class StopCallMsg : public PavoCBMessage {
public:
    StopCallMsg() : PavoCBMessage(PAVO_CMD_STOP_CALL, PAVO_KIND_REQUEST) {}
    char szGroupId[64] = {};
    int32_t nSessionId = 0;
    int32_t nSipId1 = 0;
    int32_t nSipId2 = 0;
};

class InviteCallMsg : public PavoCBMessage {
public:
    InviteCallMsg() : PavoCBMessage(PAVO_CMD_INVITE_CALL, PAVO_KIND_REQUEST) {}
    char szCallId1[64] = {};
    char szCallId2[64] = {};
    std::string strSdp;
    int32_t nSdpLen = 0;
    int32_t nMode = 0; // 0: the audio send function feeds the session
    int32_t nSessionId = 0;
    fPavoMediaDataCallBack pDataCallback = nullptr;
    void* pUserParam = nullptr;
    int32_t nSipId1 = 0;
    int32_t nSipId2 = 0;
    int32_t nSipId3 = 0;
};

class ByeCallMsg : public PavoCBMessage {
public:
    ByeCallMsg() : PavoCBMessage(PAVO_CMD_BYE_CALL, PAVO_KIND_REQUEST) {}
    char szGroupId[64] = {};
    int32_t nSessionId = 0;
    int32_t nSipId1 = 0;
    int32_t nSipId2 = 0;
    int32_t nSipId3 = 0;
};

class ModifyCallStatusMsg : public PavoCBMessage {
public:
    ModifyCallStatusMsg() : PavoCBMessage(PAVO_CMD_MODIFY_CALL_STATUS, PAVO_KIND_REQUEST) {}
    int32_t nSessionId = 0;
    int32_t nSessionState = 0; // 2 fed by the audio send function, 3 not
};

class CallInviteNotifyMsg : public PavoCBMessage {
public:
    CallInviteNotifyMsg() : PavoCBMessage(PAVO_CMD_CALL_INVITE_NOTIFY, PAVO_KIND_NOTIFY) {}
    intptr_t nWord1 = 1;
    intptr_t nWord2 = 0;
    void* pWord3 = nullptr;
    std::string strText1;
    std::string strText2;
    int32_t nValue1 = 0;
    std::string strText3;
    std::string strText4;
    int32_t nValue2 = 0;
    std::string strText5;
    int32_t nSipId1 = 0;
    int32_t nSipId2 = 0;
    int32_t nSipId3 = 0;
    int32_t nSampleSize = 0; // bits per sample of the offered audio; 0 without SDP
};

class SCSMessageNotifyMsg : public PavoCBMessage {
public:
    SCSMessageNotifyMsg() : PavoCBMessage(PAVO_CMD_SCS_MESSAGE_NOTIFY, PAVO_KIND_NOTIFY) {}
    Json::Value body;
};

} // namespace Pavo
