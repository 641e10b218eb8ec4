#pragma once
// Family bases of the inner records, and the general JSON transport and login
// records that the SDK core itself reads.
#include "sdk/Src/PavoCBMessage.h"
#include "qbx/DJson.h"
#include <cstdint>
#include <string>

namespace Pavo {

// Media data of a session: (session id, session kind, camera id, stream type,
// data, length, user value); the block is valid only during the call.
typedef void (*fPavoMediaDataCallBack)(int32_t sessionId, int32_t sessionKind, const char* cameraId, int32_t streamType,
                                       const unsigned char* data, int32_t length, void* user);

// Command 2. transMode: 0 request expecting an answer, 1 answer to a server
// request, 2 request without answer.
class GeneralJsonTransportMsg : public PavoCBMessage {
public:
    GeneralJsonTransportMsg() : PavoCBMessage(PAVO_CMD_GENERAL_JSON_TRANSPORT) {}
    int32_t moduleId = -1;
    int32_t transMode = -1;
    Json::Value requestJson;
    Json::Value responseJson;
    char serverId[32] = {};

protected:
    GeneralJsonTransportMsg(int cmd, int kind) : PavoCBMessage(cmd, kind) {}
};

// The whole JSON answer of a request of another command that travels as
// general JSON transport; the module base's JSON route fills it.
struct JsonAnswerFields {
    Json::Value responseJson;
};

// Commands 3, 4 and 5; the record reads 4 until the sender writes its id.
class LoginMsg : public PavoCBMessage {
public:
    LoginMsg() : PavoCBMessage(PAVO_CMD_LOGIN) {}
    int32_t userId = 0;
    char serverIp[46] = {};
    int32_t serverPort = 0;
    char userName[64] = {};
    char password[64] = {};
    int32_t userLevel = 0;
    uint8_t defaultCustomer = 1;
    char clientVersion[64] = {};
    char platformVersion[64] = {};
    int32_t loginType = 1;
    uint8_t hideRecord = 0;
    uint8_t whiteList = 0;
    int32_t webPort = 80; // when the server names no web address
    int32_t isLeader = 0;
};

// Device records: a JSON transport record with the channel and device id.
class ServerBaseMsg : public GeneralJsonTransportMsg {
public:
    ServerBaseMsg(int cmd, int kind = PAVO_KIND_REQUEST) : GeneralJsonTransportMsg(cmd, kind) {}
    char szCameraId[64] = {};
    char szDeviceId[64] = {};
};

// PTZ records: the user who holds the PTZ lock, filled by a refusal.
class PtzLockUserInfoMsg : public ServerBaseMsg {
public:
    PtzLockUserInfoMsg(int cmd, int kind = PAVO_KIND_REQUEST) : ServerBaseMsg(cmd, kind) {}
    char szLockUser[64] = {};
    int32_t nLockUserLevel = 0;
};

// High-definition device records: the serving device-management server and the device.
class HDServerBaseMsg : public PavoCBMessage {
public:
    HDServerBaseMsg(int cmd, int kind = PAVO_KIND_RESPONSE) : PavoCBMessage(cmd, kind) {}
    char serverId[32] = {};
    char deviceId[256] = {};
};

// Media-session notifications. nSessionKind: 1 live, 2 playback, 3 talk, 4 pictures.
class SessionNotfiyMsg : public PavoCBMessage {
public:
    SessionNotfiyMsg(int cmd, int kind = PAVO_KIND_NOTIFY) : PavoCBMessage(cmd, kind) {}
    int32_t nSessionId = 0;
    int32_t nSessionKind = 0;
};

class OpenVideoMsg : public PavoCBMessage {
public:
    OpenVideoMsg(int cmd, int kind = PAVO_KIND_REQUEST) : PavoCBMessage(cmd, kind) {}
    int32_t nSessionId = 0;
    char szCameraId[64] = {};
    int32_t bOutOfOrg = 0;
    int32_t nStreamType = 0;
    int32_t nMediaType = 0;
    int32_t nTransType = 1;
    fPavoMediaDataCallBack pDataCallback = nullptr;
    void* pUserParam = nullptr;
    int32_t nTrackId = 701;
    uint8_t bDevAndChannel = 0;
    int32_t nChannelNo = 0;
    char szSsrc[32] = {};
    char szSourceIp[46] = {};
    int32_t nServerPort = 0;
    uint8_t bMulticast = 0;
};

class CloseVideoMsg : public PavoCBMessage {
public:
    CloseVideoMsg(int cmd, int kind = PAVO_KIND_REQUEST) : PavoCBMessage(cmd, kind) {}
    int32_t nSessionId = 0;
};

// One record file to play: the caller's playback requests and the file
// playback records are made of it.
struct PlaybackFileFields {
    int32_t nSource = 1;
    int32_t nPlayMode = 1;
    char szFileName[64] = {};
    int32_t nSsId = 0;
    char szDiskId[64] = {};
    int64_t nFileHandle = 0;
    int64_t nBeginTime = 0;
    int64_t nEndTime = 0;
};

class StartPbByFileMsg : public PavoCBMessage, public PlaybackFileFields {
public:
    StartPbByFileMsg(int cmd, int kind = PAVO_KIND_REQUEST) : PavoCBMessage(cmd, kind) {}
    int32_t nSessionId = 0;
    char szCameraId[64] = {};
    int32_t bOutOfOrg = 0;
    fPavoMediaDataCallBack pDataCallback = nullptr;
    void* pUserParam = nullptr;
    unsigned char pFileBlock[196] = {};
    int32_t nTransType = 1;
    uint8_t bReverse = 0;
    char szSsrc[32] = {};
    char szSourceIp[46] = {};
    int32_t nServerPort = 0;
};

class StartPbByTimeMsg : public PavoCBMessage {
public:
    StartPbByTimeMsg(int cmd, int kind = PAVO_KIND_REQUEST) : PavoCBMessage(cmd, kind) {}
    int32_t nSource = 1;
    int32_t nPlayMode = 1;
    int32_t nSessionId = 0;
    char szCameraId[64] = {};
    int32_t bOutOfOrg = 0;
    int32_t nStreamType = 1;
    int64_t nBeginTime = 0;
    int64_t nEndTime = 0;
    fPavoMediaDataCallBack pDataCallback = nullptr;
    void* pUserParam = nullptr;
    int32_t nTransType = 1;
    uint8_t bReverse = 0;
    uint8_t bCheckPlaybackRight = 0;
    char szSsrc[32] = {};
    char szSourceIp[46] = {};
    int32_t nServerPort = 0;
};

class StopPlaybackMsg : public PavoCBMessage {
public:
    StopPlaybackMsg(int cmd, int kind = PAVO_KIND_REQUEST) : PavoCBMessage(cmd, kind) {}
    int32_t nSessionId = 0;
};

class StartTalkMsg : public PavoCBMessage {
public:
    StartTalkMsg(int cmd, int kind = PAVO_KIND_REQUEST) : PavoCBMessage(cmd, kind) {}
    int32_t nSessionId = 0;
    char szCameraId[64] = {};
    int32_t nTalkType = 1;
    int32_t nAudioType = 1;
    int32_t nAudioBits = 0;
    int32_t nSampleRate = 0;
    int32_t nTransType = 1;
    fPavoMediaDataCallBack pDataCallback = nullptr;
    void* pUserParam = nullptr;
    uint8_t bRelayFirst = 0;
    uint8_t bRelaySecond = 0;
    int32_t nAnsAudioType = 0;
    int32_t nAnsAudioBits = 0;
    int32_t nAnsSampleRate = 0;
};

class StopTalkMsg : public PavoCBMessage {
public:
    StopTalkMsg(int cmd, int kind = PAVO_KIND_REQUEST) : PavoCBMessage(cmd, kind) {}
    char szCameraId[64] = {};
    int32_t nTalkType = 1;
    int32_t nSessionId = 0;
};

class StartPicMonitorMsg : public PavoCBMessage {
public:
    StartPicMonitorMsg(int cmd, int kind = PAVO_KIND_REQUEST) : PavoCBMessage(cmd, kind) {}
    int32_t nSessionId = 0;
    char szCameraId[64] = {};
    fPavoMediaDataCallBack pDataCallback = nullptr;
    void* pUserParam = nullptr;
    int32_t nPicMode = 1;
};

class StopPicMonitorMsg : public PavoCBMessage {
public:
    StopPicMonitorMsg(int cmd, int kind = PAVO_KIND_REQUEST) : PavoCBMessage(cmd, kind) {}
    int32_t nSessionId = 0;
};

// GB/T 28181 records: the error text of an incomplete device answer, the
// serving device-management server, the device.
class GBTBaseMsg : public PavoCBMessage {
public:
    GBTBaseMsg(int cmd, int kind = PAVO_KIND_RESPONSE) : PavoCBMessage(cmd, kind) {}
    char szText[64] = {};
    char szServerId[32] = {};
    char szDeviceId[64] = {};
};

// Device status answer (1103, 1112).
class GetDeviceStatusInfoMsg : public GBTBaseMsg {
public:
    GetDeviceStatusInfoMsg(int cmd, int kind = PAVO_KIND_RESPONSE) : GBTBaseMsg(cmd, kind) {}
    char szFirstStatus[32] = {};
    char szEncode[32] = {};
    char szRecord[32] = {};
    char szDeviceTime[64] = {};
    char szDevId[32] = {};
    char szStatus[32] = {};
    char szAlarmNum[32] = {};
    char szOnline[32] = {};
    char szAlarmId1[32] = {};
    char szAlarmStatus1[32] = {};
    char szAlarmId2[32] = {};
    char szAlarmStatus2[32] = {};
};

// Device information answer (1104, 1113).
class GetDeviceInfoMsg : public GBTBaseMsg {
public:
    GetDeviceInfoMsg(int cmd, int kind = PAVO_KIND_RESPONSE) : GBTBaseMsg(cmd, kind) {}
    char szDevId[32] = {};
    char szSN[32] = {};
    char szDevType[32] = {};
    char szManu[32] = {};
    char szModel[32] = {};
    char szFirmware[32] = {};
    char szMaxCamera[32] = {};
    char szMaxAlarm[32] = {};
    char szDiskNum[32] = {};
    char szDiskTotal[32] = {};
    char szDiskUsed[32] = {};
    char szDiskRemained[32] = {};
    char szEncode[32] = {};
    char szRecord[32] = {};
};

class CustomerInfoMsg : public PavoCBMessage {
public:
    CustomerInfoMsg(int cmd, int kind = PAVO_KIND_RESPONSE) : PavoCBMessage(cmd, kind) {}
    char szCustomerCode[64] = {};
    int32_t nValue = 0;
    std::string strAnswer1;
    std::string strAnswer2;
};

// Face and intelligent-video alarm records.
class FaceBaseMsg : public PavoCBMessage {
public:
    FaceBaseMsg(int cmd, int kind = PAVO_KIND_RESPONSE) : PavoCBMessage(cmd, kind) {}
    char szServerId[32] = {};
    char szChannelId[64] = {};
    char szDeviceId[64] = {};
};

// Peripheral-device commands: the addressed device or channel and the first value.
class PesBaseMsg : public PavoCBMessage {
public:
    PesBaseMsg(int cmd, int kind = PAVO_KIND_REQUEST) : PavoCBMessage(cmd, kind) {}
    char deviceId[64] = {};
    int32_t pesParam = 0;
};

// Alarm-business requests routed by the server manager.
class AlarmBusinessBaseMsg : public PavoCBMessage {
public:
    AlarmBusinessBaseMsg(int cmd, int kind = PAVO_KIND_RESPONSE) : PavoCBMessage(cmd, kind) {}
    char serverId[32] = {};
    char routingId[64] = {};
};

// Intelligent-video requests: the camera and the server the server manager picks.
class IntelligentBaseMsg : public PavoCBMessage {
public:
    IntelligentBaseMsg(int cmd, int kind = PAVO_KIND_REQUEST) : PavoCBMessage(cmd, kind) {}
    char cameraId[64] = {};
    char serverId[32] = {};
};

// One server's details (1203..1210).
// Which server's details are asked for: the caller's query and the record of
// its answer are made of it.
struct ServerInfoQuery {
    char domainId[64] = {};
    char serverCode[64] = {};
    int32_t serverType = 0;
};

class QueryServerInfoBaseMsg : public PavoCBMessage, public ServerInfoQuery {
public:
    QueryServerInfoBaseMsg(int cmd, int kind = PAVO_KIND_REQUEST) : PavoCBMessage(cmd, kind) {}
    int32_t status = 0;
    char version[64] = {};
    int32_t cpu = 0;
    int32_t memUsed = 0;
    int64_t diskUsed = 0;
    int64_t diskTotal = 0;
};

// Device-addressed extra-management requests: the server the server manager
// picks and the device the request addresses.
class MServerBaseMsg : public PavoCBMessage {
public:
    MServerBaseMsg(int cmd, int kind = PAVO_KIND_REQUEST) : PavoCBMessage(cmd, kind) {}
    char serverId[32] = {};
    char deviceId[64] = {};
};

// Device records of the interrogation block: the server the server manager
// picks and the device.
class PrisonBaseMsg : public PavoCBMessage {
public:
    PrisonBaseMsg(int cmd, int kind = PAVO_KIND_REQUEST) : PavoCBMessage(cmd, kind) {}
    char serverId[32] = {};
    char deviceId[64] = {};
};

// Power-and-energy device commands (2003, 2004).
class PowerEnergyPEScmdBaseMsg : public PavoCBMessage {
public:
    PowerEnergyPEScmdBaseMsg(int cmd, int kind = PAVO_KIND_RESPONSE) : PavoCBMessage(cmd, kind) {}
};

} // namespace Pavo
