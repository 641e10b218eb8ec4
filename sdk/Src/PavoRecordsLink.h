#pragma once
// Server-link records and the media-session records with their extensions.
#include "sdk/Src/PavoRecordsBase.h"
#include <cstdint>
#include <string>

namespace Pavo {

class LogoutMsg : public PavoCBMessage {
public:
    LogoutMsg() : PavoCBMessage(6) {}
};

class CmsCloseMsg : public PavoCBMessage {
public:
    CmsCloseMsg() : PavoCBMessage(10) {}
};

class GetServerInfoMsg : public PavoCBMessage {
public:
    GetServerInfoMsg() : PavoCBMessage(45) {}
    int32_t serverType = 0;
    char serverAddr[46] = {};
    int32_t serverPort = 0;
};

class GetServerSPMConfigMsg : public PavoCBMessage {
public:
    GetServerSPMConfigMsg() : PavoCBMessage(54) {}
    std::string strAnswer;
};

class IMRefChangeNotifyMsg : public PavoCBMessage {
public:
    IMRefChangeNotifyMsg() : PavoCBMessage(55) {}
    int32_t nCode = 0;
    int32_t nValue = 0;
    std::string strText1;
    std::string strText2;
};

class UserOrgChangedNotifyMsg : public PavoCBMessage {
public:
    UserOrgChangedNotifyMsg() : PavoCBMessage(56) {}
    int32_t nCode = 0;
    int32_t nValue = 0;
    std::string strText1;
    std::string strText2;
};

class DisConnectToDmsMsg : public PavoCBMessage {
public:
    DisConnectToDmsMsg() : PavoCBMessage(235, PAVO_KIND_NOTIFY) {}
    char szServerId[32] = {};
    char szServerIp[46] = {};
};

class ConnectToDmsMsg : public PavoCBMessage {
public:
    ConnectToDmsMsg() : PavoCBMessage(236, PAVO_KIND_REQUEST) {}
    char szServerId[32] = {};
    char szServerIp[46] = {};
};

class ADSLoginMsg : public PavoCBMessage {
public:
    ADSLoginMsg() : PavoCBMessage(457, PAVO_KIND_REQUEST) {}
    char szServerId[32] = {};
};

class PcsLoginMsg : public PavoCBMessage {
public:
    PcsLoginMsg() : PavoCBMessage(701) {}
    char szServerIp[46] = {};
    int32_t nPort = 0;
    char szUserName[64] = {};
    char szPassword[64] = {};
    int32_t nReconnect = 0;   // 1: stop the reconnect timer when the answer arrives
    int32_t nValue = 0;
};

class PcsLoginOutMsg : public PavoCBMessage {
public:
    PcsLoginOutMsg() : PavoCBMessage(702, PAVO_KIND_REQUEST) {}
};

class PcsCloseMsg : public PavoCBMessage {
public:
    PcsCloseMsg() : PavoCBMessage(703, PAVO_KIND_NOTIFY) {}
};

class ScsLoginMsg : public PavoCBMessage {
public:
    ScsLoginMsg() : PavoCBMessage(3002) {}
    char szServerIp[46] = {};
    int32_t nPort = 0;
};

// Organisation change. Change kind 3 carries removed devices as items
// "deviceId$departmentCode" separated by ','.
class OrgChangeMsg : public PavoCBMessage {
public:
    OrgChangeMsg() : PavoCBMessage(8, PAVO_KIND_NOTIFY) {}
    int32_t changeKind = 0;
    char changeText[4096] = {};
    uint8_t reloaded = 0;
    int32_t detailsLeft = 0;
    int32_t depRequests = 0;
    int32_t depAnswers = 0;
};

// A device went online (1) or offline (any other status).
class DevStatusNotifyMsg : public PavoCBMessage {
public:
    DevStatusNotifyMsg() : PavoCBMessage(238, PAVO_KIND_NOTIFY) {}
    char szDeviceId[64] = {};
    uint8_t nStatus = 2;
    int32_t nReporter = 1;
};

// Media sessions.

class VideoReceiveFirstDataMsg : public SessionNotfiyMsg {
public:
    VideoReceiveFirstDataMsg() : SessionNotfiyMsg(82) {}
};

class VideoRtspDisconnectMsg : public SessionNotfiyMsg {
public:
    VideoRtspDisconnectMsg() : SessionNotfiyMsg(83) {}
};

class OpenVideoExMsg : public OpenVideoMsg {
public:
    OpenVideoExMsg() : OpenVideoMsg(102) {}
    std::string strUrl;
    int32_t nSessionForCMS = 0;
    uint32_t nToken = 0;
    std::string strUserText;

protected:
    explicit OpenVideoExMsg(int cmd) : OpenVideoMsg(cmd) {}
};

// Destination fields of the forwarded forms (150, 350, 351).
struct PavoForwardFields {
    uint8_t bForward = 0;
    std::string strDestIp;
    int32_t nDestPort = 0;
    std::string strUrlSuffix;
    int32_t nForwardMode = 1;   // 1 RTP/AVP/UDP, 2 NONE/AVP/UDP, 3 RTP/AVP/SIP
};

class OpenVideoExMsgEx : public OpenVideoMsg, public PavoForwardFields {
public:
    OpenVideoExMsgEx() : OpenVideoMsg(150) {}
    std::string strUrl;
    int32_t nSessionForCMS = 0;
    uint32_t nToken = 0;
};

class OpenVideoExMgw : public OpenVideoExMsg {
public:
    OpenVideoExMgw() : OpenVideoExMsg(153) {}
    intptr_t nGatewayWord1 = 0;
    intptr_t nGatewayWord2 = 0;
    int32_t nGatewayWord3 = 0;
    int32_t nGatewayWord4 = 1;
    int32_t nGatewayWord5 = 256;
};

class CloseVideoExMsg : public CloseVideoMsg {
public:
    CloseVideoExMsg() : CloseVideoMsg(103) {}
    int32_t nSessionForCMS = 0;
    int32_t nValue = 0;
};

class StartPbByFileExMsg : public StartPbByFileMsg {
public:
    StartPbByFileExMsg() : StartPbByFileMsg(304) {}
    std::string strUrl;
    int32_t nSessionForCMS = 0;
    uint32_t nToken = 0;
    std::string strUserText;
};

class StartPbByFileExMsgEx : public StartPbByFileMsg, public PavoForwardFields {
public:
    StartPbByFileExMsgEx() : StartPbByFileMsg(350) {}
    std::string strUrl;
    int32_t nSessionForCMS = 0;
    uint32_t nToken = 0;
};

class StartPbByTimeExMsg : public StartPbByTimeMsg {
public:
    StartPbByTimeExMsg() : StartPbByTimeMsg(305) {}
    std::string strUrl;
    int32_t nSessionForCMS = 0;
    uint32_t nToken = 0;
    std::string strUserText;
};

class StartPbByTimeExMsgEx : public StartPbByTimeMsg, public PavoForwardFields {
public:
    StartPbByTimeExMsgEx() : StartPbByTimeMsg(351) {}
    std::string strUrl;
    int32_t nSessionForCMS = 0;
    uint32_t nToken = 0;
    float fSpeed = 1.0f;
};

class StopPlaybackExMsg : public StopPlaybackMsg {
public:
    StopPlaybackExMsg() : StopPlaybackMsg(306) {}
    int32_t nSessionForCMS = 0;
    int32_t nValue = 0;
};

class StartTalkExMsg : public StartTalkMsg {
public:
    StartTalkExMsg() : StartTalkMsg(402) {}
    std::string strUrl;
    int32_t nSessionForCMS = 0;
    uint32_t nToken = 0;
};

class StopTalkExMsg : public StopTalkMsg {
public:
    StopTalkExMsg() : StopTalkMsg(403) {}
    int32_t nSessionForCMS = 0;
};

class StartPicMonitorExMsg : public StartPicMonitorMsg {
public:
    StartPicMonitorExMsg() : StartPicMonitorMsg(704) {}
    int32_t nSessionForCMS = 0;
};

class StopPicMonitorExMsg : public StopPicMonitorMsg {
public:
    StopPicMonitorExMsg() : StopPicMonitorMsg(705) {}
    int32_t nSessionForCMS = 0;
};

} // namespace Pavo
