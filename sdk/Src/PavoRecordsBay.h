#pragma once
// Picture-server records with plain fields: picture sessions, subscriptions,
// windings, checkpoint cars, abnormal pictures, face alarms and JSON
// notifications (706..725).
#include "sdk/Src/PavoRecordsBase.h"
#include <cstdint>
#include <vector>

namespace Pavo {

class PicRtpCloseMsg : public PavoCBMessage {
public:
    PicRtpCloseMsg() : PavoCBMessage(PAVO_CMD_PIC_RTP_CLOSE, PAVO_KIND_NOTIFY) {}
    int32_t nSessionId = 0;
};

class SubscribeTrafficFlowMsg : public PavoCBMessage {
public:
    SubscribeTrafficFlowMsg() : PavoCBMessage(PAVO_CMD_SUBSCRIBE_TRAFFIC_FLOW, PAVO_KIND_REQUEST) {}
    int32_t nSubscribe = 0;
};

class SubscribeAreaSpeedDetectMsg : public PavoCBMessage {
public:
    SubscribeAreaSpeedDetectMsg() : PavoCBMessage(PAVO_CMD_SUBSCRIBE_AREA_SPEED_DETECT, PAVO_KIND_REQUEST) {}
    int32_t nSubscribe = 0;
};

class BayCarInfoNotifyMsg : public PavoCBMessage {
public:
    BayCarInfoNotifyMsg() : PavoCBMessage(PAVO_CMD_BAY_CAR_INFO_NOTIFY, PAVO_KIND_NOTIFY) {}
    char strChnlNo[64] = {};
    char strPlateNumber[32] = {};
    int32_t nCarNoType = 0;
    int32_t nLicenType = 0;
    int32_t nCarColor = 0;
    int32_t nCarType = 0;
    int32_t nCarDirect = 0;
    int32_t nCarLogo = 0;
    int64_t nCapTime = 0;
    int32_t nAlarmType = 0;
    char strOwnerName[64] = {};
    char strOwnerTel[64] = {};
    char strCardID[64] = {};
    char strCarImgUrl[1024] = {};
    char strCarImgUrl1[1024] = {};
    char strCarImgUrl2[1024] = {};
    char strPTSIP[46] = {};
    char strPTSIPY[46] = {};
    int32_t nPicPort = 0;
    int32_t nPicPortY = 0;
};

// One coil of the answer to the winding query.
struct WindingInfo {
    char szChnlId[64] = {};
    int32_t nDriveWayId = 0;
    int32_t nWindingId = 0;
    char szAlarmTime[32] = {};
    int32_t nStatus = 0;
};

class QueryAllWindingMsg : public PavoCBMessage {
public:
    QueryAllWindingMsg() : PavoCBMessage(PAVO_CMD_QUERY_ALL_WINDING, PAVO_KIND_REQUEST) {}
    std::vector<WindingInfo> pWindings;
    int32_t nWindingCount = 0;
};

class MfAlarmMsg : public PavoCBMessage {
public:
    MfAlarmMsg() : PavoCBMessage(PAVO_CMD_MF_ALARM, PAVO_KIND_NOTIFY) {}
    char szChannelId[64] = {};
    int32_t nType = 200;
    int32_t nStatus = 0;
    int32_t nMfAlarmMsg1 = 0;
    int32_t nMfAlarmMsg2 = 0;
    char szAlarmTime[32] = {};
    int32_t nOmType = 0;
};

class PicAbnormalNotifyMsg : public PavoCBMessage {
public:
    PicAbnormalNotifyMsg() : PavoCBMessage(PAVO_CMD_PIC_ABNORMAL_NOTIFY, PAVO_KIND_NOTIFY) {}
    char szChnId[64] = {};
    int32_t nAlarmInteval = 0;
    int32_t nCount = 0;
    char szReportDate[32] = {};
    int32_t nStat = 0;
};

struct FaceAlarmInfo {
    char szDeviceId[64] = {};
    char szPtsIp[64] = {};
    char szPtsIpy[64] = {};
    int32_t nPicPort = 0;
    int32_t nPicPortY = 0;
    std::vector<char> pJsonData; // terminated copy of the JSON text
    int32_t nJsonLen = 0;
};

class FaceAlarmMsg : public PavoCBMessage {
public:
    FaceAlarmMsg() : PavoCBMessage(PAVO_CMD_FACE_ALARM, PAVO_KIND_NOTIFY) {}
    FaceAlarmInfo alarm;
};

class FaceDataOptMsg : public PavoCBMessage {
public:
    FaceDataOptMsg() : PavoCBMessage(PAVO_CMD_FACE_DATA_OPT, PAVO_KIND_REQUEST) {}
    int32_t nOperation = 0;
    int32_t nParam = 0;
    Json::Value jsonRequest;
    Json::Value jsonAnswer;
};

class BayGeneralJsonNotifyMsg : public PavoCBMessage {
public:
    BayGeneralJsonNotifyMsg() : PavoCBMessage(PAVO_CMD_BAY_GENERAL_JSON_NOTIFY, PAVO_KIND_NOTIFY) {}
    Json::Value json;
};

} // namespace Pavo
