#pragma once
// Server-link records and the media-session records with their extensions.
#include "sdk/Src/PavoRecordsBase.h"
#include <cstdint>
#include <string>

namespace Pavo {

class LogoutMsg : public PavoPlainRecord<PAVO_CMD_LOGOUT> {};

class CmsCloseMsg : public PavoPlainRecord<PAVO_CMD_CMS_CLOSE> {};

class GetServerInfoMsg : public PavoCBMessage {
public:
    GetServerInfoMsg() : PavoCBMessage(PAVO_CMD_GET_SERVER_INFO) {}
    int32_t serverType = 0;
    char serverAddr[46] = {};
    int32_t serverPort = 0;
};

class GetServerSPMConfigMsg : public PavoCBMessage {
public:
    GetServerSPMConfigMsg() : PavoCBMessage(PAVO_CMD_GET_SERVER_SPM_CONFIG) {}
    std::string strAnswer;
};

class IMRefChangeNotifyMsg : public PavoCBMessage {
public:
    IMRefChangeNotifyMsg() : PavoCBMessage(PAVO_CMD_IM_REF_CHANGE_NOTIFY) {}
    int32_t nCode = 0;
    int32_t nValue = 0;
    std::string strText1;
    std::string strText2;
};

class UserOrgChangedNotifyMsg : public PavoCBMessage {
public:
    UserOrgChangedNotifyMsg() : PavoCBMessage(PAVO_CMD_USER_ORG_CHANGED_NOTIFY) {}
    int32_t nCode = 0;
    int32_t nValue = 0;
    std::string strText1;
    std::string strText2;
};

class DisConnectToDmsMsg : public PavoCBMessage {
public:
    DisConnectToDmsMsg() : PavoCBMessage(PAVO_CMD_DIS_CONNECT_TO_DMS, PAVO_KIND_NOTIFY) {}
    char szServerId[32] = {};
    char szServerIp[46] = {};
};

class ConnectToDmsMsg : public PavoCBMessage {
public:
    ConnectToDmsMsg() : PavoCBMessage(PAVO_CMD_CONNECT_TO_DMS, PAVO_KIND_REQUEST) {}
    char szServerId[32] = {};
    char szServerIp[46] = {};
};

class ADSLoginMsg : public PavoCBMessage {
public:
    ADSLoginMsg() : PavoCBMessage(PAVO_CMD_ADS_LOGIN, PAVO_KIND_REQUEST) {}
    char szServerId[32] = {};
};

class PcsLoginMsg : public PavoCBMessage {
public:
    PcsLoginMsg() : PavoCBMessage(PAVO_CMD_PCS_LOGIN) {}
    char szServerIp[46] = {};
    int32_t nPort = 0;
    char szUserName[64] = {};
    char szPassword[64] = {};
    int32_t nReconnect = 0; // 1: stop the reconnect timer when the answer arrives
    int32_t nValue = 0;
};

class PcsLoginOutMsg : public PavoPlainRecord<PAVO_CMD_PCS_LOGIN_OUT, PAVO_KIND_REQUEST> {};

class PcsCloseMsg : public PavoPlainRecord<PAVO_CMD_PCS_CLOSE, PAVO_KIND_NOTIFY> {};

class ScsLoginMsg : public PavoCBMessage {
public:
    ScsLoginMsg() : PavoCBMessage(PAVO_CMD_SCS_LOGIN) {}
    char szServerIp[46] = {};
    int32_t nPort = 0;
};

// Organisation change. Change kind 3 carries removed devices as items
// "deviceId$departmentCode" separated by ','.
class OrgChangeMsg : public PavoCBMessage {
public:
    OrgChangeMsg() : PavoCBMessage(PAVO_CMD_ORG_CHANGE, PAVO_KIND_NOTIFY) {}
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
    DevStatusNotifyMsg() : PavoCBMessage(PAVO_CMD_DEV_STATUS_NOTIFY, PAVO_KIND_NOTIFY) {}
    char szDeviceId[64] = {};
    uint8_t nStatus = 2;
    int32_t nReporter = 1;
};

// Media sessions.

class VideoReceiveFirstDataMsg : public SessionNotfiyMsg {
public:
    VideoReceiveFirstDataMsg() : SessionNotfiyMsg(PAVO_CMD_VIDEO_RECEIVE_FIRST_DATA) {}
};

class VideoRtspDisconnectMsg : public SessionNotfiyMsg {
public:
    VideoRtspDisconnectMsg() : SessionNotfiyMsg(PAVO_CMD_VIDEO_RTSP_DISCONNECT) {}
};

class OpenVideoExMsg : public OpenVideoMsg {
public:
    OpenVideoExMsg() : OpenVideoMsg(PAVO_CMD_OPEN_VIDEO_EX) {}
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
    int32_t nForwardMode = 1; // 1 RTP/AVP/UDP, 2 NONE/AVP/UDP, 3 RTP/AVP/SIP

    void SetForward(std::string destIp, unsigned destPort, std::string urlSuffix, int forwardMode)
    {
        bForward = 1;
        strDestIp = std::move(destIp);
        nDestPort = int32_t(destPort & 0xFFFFu);
        strUrlSuffix = std::move(urlSuffix);
        nForwardMode = forwardMode;
    }
};

class OpenVideoExMsgEx : public OpenVideoMsg, public PavoForwardFields {
public:
    OpenVideoExMsgEx() : OpenVideoMsg(PAVO_CMD_OPEN_VIDEO_EX_EX) {}
    std::string strUrl;
    int32_t nSessionForCMS = 0;
    uint32_t nToken = 0;
};

class OpenVideoExMgw : public OpenVideoExMsg {
public:
    OpenVideoExMgw() : OpenVideoExMsg(PAVO_CMD_OPEN_VIDEO_EX_MGW) {}
    intptr_t nGatewayWord1 = 0;
    intptr_t nGatewayWord2 = 0;
    int32_t nGatewayWord3 = 0;
    int32_t nGatewayWord4 = 1;
    int32_t nGatewayWord5 = 256;
};

class CloseVideoExMsg : public CloseVideoMsg {
public:
    CloseVideoExMsg() : CloseVideoMsg(PAVO_CMD_CLOSE_VIDEO_EX) {}
    int32_t nSessionForCMS = 0;
    int32_t nValue = 0;
};

class StartPbByFileExMsg : public StartPbByFileMsg {
public:
    StartPbByFileExMsg() : StartPbByFileMsg(PAVO_CMD_START_PB_BY_FILE_EX) {}
    std::string strUrl;
    int32_t nSessionForCMS = 0;
    uint32_t nToken = 0;
    std::string strUserText;
};

class StartPbByFileExMsgEx : public StartPbByFileMsg, public PavoForwardFields {
public:
    StartPbByFileExMsgEx() : StartPbByFileMsg(PAVO_CMD_START_PB_BY_FILE_EX_EX) {}
    std::string strUrl;
    int32_t nSessionForCMS = 0;
    uint32_t nToken = 0;
};

class StartPbByTimeExMsg : public StartPbByTimeMsg {
public:
    StartPbByTimeExMsg() : StartPbByTimeMsg(PAVO_CMD_START_PB_BY_TIME_EX) {}
    std::string strUrl;
    int32_t nSessionForCMS = 0;
    uint32_t nToken = 0;
    std::string strUserText;
};

class StartPbByTimeExMsgEx : public StartPbByTimeMsg, public PavoForwardFields {
public:
    StartPbByTimeExMsgEx() : StartPbByTimeMsg(PAVO_CMD_START_PB_BY_TIME_EX_EX) {}
    std::string strUrl;
    int32_t nSessionForCMS = 0;
    uint32_t nToken = 0;
    float fSpeed = 1.0f;
};

class StopPlaybackExMsg : public StopPlaybackMsg {
public:
    StopPlaybackExMsg() : StopPlaybackMsg(PAVO_CMD_STOP_PLAYBACK_EX) {}
    int32_t nSessionForCMS = 0;
    int32_t nValue = 0;
};

class StartTalkExMsg : public StartTalkMsg {
public:
    StartTalkExMsg() : StartTalkMsg(PAVO_CMD_START_TALK_EX) {}
    std::string strUrl;
    int32_t nSessionForCMS = 0;
    uint32_t nToken = 0;
};

class StopTalkExMsg : public StopTalkMsg {
public:
    StopTalkExMsg() : StopTalkMsg(PAVO_CMD_STOP_TALK_EX) {}
    int32_t nSessionForCMS = 0;
};

class StartPicMonitorExMsg : public StartPicMonitorMsg {
public:
    StartPicMonitorExMsg() : StartPicMonitorMsg(PAVO_CMD_START_PIC_MONITOR_EX) {}
    int32_t nSessionForCMS = 0;
};

class StopPicMonitorExMsg : public StopPicMonitorMsg {
public:
    StopPicMonitorExMsg() : StopPicMonitorMsg(PAVO_CMD_STOP_PIC_MONITOR_EX) {}
    int32_t nSessionForCMS = 0;
};

} // namespace Pavo
