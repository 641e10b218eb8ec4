#pragma once
// PTZ, JSON-carried, GB/T 28181 and alarm-business records.
#include "sdk/Src/PavoRecordsBase.h"
#include "sdk/Src/PavoRecordsPtz.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Pavo {

// PTZ records are in PavoRecordsPtz.h.

// JSON-carried records.

class TvWallCurrentTaskMsg : public GeneralJsonTransportMsg {
public:
    TvWallCurrentTaskMsg() : GeneralJsonTransportMsg(PAVO_CMD_TV_WALL_CURRENT_TASK, PAVO_KIND_RESPONSE)
    {
        transMode = 0;
    }
};

class GetOwnLineInfoMsg : public GeneralJsonTransportMsg {
public:
    GetOwnLineInfoMsg() : GeneralJsonTransportMsg(PAVO_CMD_GET_OWN_LINE_INFO, PAVO_KIND_RESPONSE) {}
    Json::Value answer;
};

class GetBusScheduleMsg : public GeneralJsonTransportMsg {
public:
    GetBusScheduleMsg() : GeneralJsonTransportMsg(PAVO_CMD_GET_BUS_SCHEDULE, PAVO_KIND_RESPONSE) {}
    std::string strBeginTime;
    std::string strEndTime;
    std::vector<int32_t> lineIds;
    Json::Value answer;
};

class GetLastStationsMsg : public GeneralJsonTransportMsg {
public:
    GetLastStationsMsg() : GeneralJsonTransportMsg(PAVO_CMD_GET_LAST_STATIONS, PAVO_KIND_RESPONSE) {}
    int32_t nLineId = 0;
    Json::Value answer;
};

class OnlineUsersByRoleMsg : public GeneralJsonTransportMsg {
public:
    OnlineUsersByRoleMsg() : GeneralJsonTransportMsg(PAVO_CMD_ONLINE_USERS_BY_ROLE, PAVO_KIND_RESPONSE) {}
    char szRole[32] = {};
};

class WriteCaseInfoMsg : public GeneralJsonTransportMsg {
public:
    WriteCaseInfoMsg() : GeneralJsonTransportMsg(PAVO_CMD_WRITE_CASE_INFO, PAVO_KIND_RESPONSE) {}
    char szCaseObject[32] = {};
    char szCaseName[32] = {};
    char szCaseDesc[128] = {};
    char szCaseTime[32] = {};
    int32_t nCaseLevel = -1;
    int32_t nCaseType = -1;
    uint32_t nCaseClosed = 0;
};

class Get110OnlineUserRole : public GeneralJsonTransportMsg {
public:
    Get110OnlineUserRole() : GeneralJsonTransportMsg(PAVO_CMD_GET_110_ONLINE_USER_ROLE, PAVO_KIND_RESPONSE)
    {
        transMode = 0;
    }
};

class GetAllUsers : public GeneralJsonTransportMsg {
public:
    GetAllUsers() : GeneralJsonTransportMsg(PAVO_CMD_GET_ALL_USERS, PAVO_KIND_RESPONSE) { transMode = 0; }
};

// GB/T 28181.

class AdjustTimeMsg : public GBTBaseMsg {
public:
    AdjustTimeMsg() : GBTBaseMsg(PAVO_CMD_ADJUST_TIME) {}
    char szTime[64] = {};
};

#define PAVO_GBT_TEXT_RECORD(Name, Base, Id)                                                                           \
    class Name : public Base {                                                                                         \
    public:                                                                                                            \
        Name() : Base(Id) {}                                                                                           \
        char szExtText[64] = {};                                                                                       \
    };
PAVO_GBT_TEXT_RECORD(GetDeviceStatusInfoExMsg, GetDeviceStatusInfoMsg, PAVO_CMD_GET_DEVICE_STATUS_INFO_EX)
PAVO_GBT_TEXT_RECORD(GetDeviceInfoExMsg, GetDeviceInfoMsg, PAVO_CMD_GET_DEVICE_INFO_EX)
PAVO_GBT_TEXT_RECORD(StartManualRecordMsg, GBTBaseMsg, PAVO_CMD_START_MANUAL_RECORD)
PAVO_GBT_TEXT_RECORD(StopManualRecordMsg, GBTBaseMsg, PAVO_CMD_STOP_MANUAL_RECORD)
PAVO_GBT_TEXT_RECORD(DeviceRebootMsg, GBTBaseMsg, PAVO_CMD_DEVICE_REBOOT)
PAVO_GBT_TEXT_RECORD(GetDecorderDeviceStatusInfoExMsg, GetDeviceStatusInfoMsg,
                     PAVO_CMD_GET_DECORDER_DEVICE_STATUS_INFO_EX)
PAVO_GBT_TEXT_RECORD(GetDecorderDeviceInfoExMsg, GetDeviceInfoMsg, PAVO_CMD_GET_DECORDER_DEVICE_INFO_EX)
PAVO_GBT_TEXT_RECORD(DecorderDeviceRebootMsg, GBTBaseMsg, PAVO_CMD_DECORDER_DEVICE_REBOOT)
#undef PAVO_GBT_TEXT_RECORD

// An alarm a GB/T 28181 device raised (a plain record, not of the family).
class GbtDeviceAlarmNotifyMsg : public PavoCBMessage {
public:
    GbtDeviceAlarmNotifyMsg() : PavoCBMessage(PAVO_CMD_GBT_DEVICE_ALARM_NOTIFY, PAVO_KIND_NOTIFY) {}
    char szDevId[32] = {};
    char szAlarmPriority[32] = {};
    char szAlarmTime[64] = {};
    char szAlarmMethod[32] = {};
    char szAlarmDescription[128] = {};
    char szLongitude[32] = {};
    char szLatitude[32] = {};
};

class DeviceRecoveryMsg : public GBTBaseMsg {
public:
    DeviceRecoveryMsg() : GBTBaseMsg(PAVO_CMD_DEVICE_RECOVERY) {}
    char szExtText[64] = {};
    int32_t nChannel = 0;
    int32_t nRecoveryType = 0;
};

class StopRecoveryMsg : public GBTBaseMsg {
public:
    StopRecoveryMsg() : GBTBaseMsg(PAVO_CMD_STOP_RECOVERY) {}
    char szExtText[64] = {};
    int32_t nChannel = 0;
    int32_t nRecoveryType = 0;
};

class DeviceAlarmResetMsg : public GBTBaseMsg {
public:
    DeviceAlarmResetMsg() : GBTBaseMsg(PAVO_CMD_DEVICE_ALARM_RESET) {}
    char szExtText[64] = {};
    int32_t nChannel = 0;
    int32_t nResetType = 0;
};

// Alarm business.

class ChnAlarmTypeQueryMsg : public PavoCBMessage {
public:
    ChnAlarmTypeQueryMsg() : PavoCBMessage(PAVO_CMD_CHN_ALARM_TYPE_QUERY) {}
    std::string strAnswer;
};

class CustomerInfoMsgEx : public CustomerInfoMsg {
public:
    CustomerInfoMsgEx() : CustomerInfoMsg(PAVO_CMD_CUSTOMER_INFO_EX) {}
    int32_t nContactFlag = 0;
    char szUserId[64] = "-1";
};

class CustomerInfoNotifyMsg : public PavoCBMessage {
public:
    CustomerInfoNotifyMsg() : PavoCBMessage(PAVO_CMD_CUSTOMER_INFO_NOTIFY) {}
    char szText[64] = {};
    std::string strText1;
    std::string strText2;
};

class VideoAlarmHostMsg : public PavoCBMessage {
public:
    VideoAlarmHostMsg() : PavoCBMessage(PAVO_CMD_VIDEO_ALARM_HOST) {}
    char szUserId[64] = "-1";
    char szDeviceId[64] = {};
    int32_t nValue = 0;
    std::string strAnswer;
};

// Query fields of the video-alarm requests (1607, 1612).
struct VideoAlarmQueryFields {
    char szId[64] = {};
    int64_t nStartTime = 0;
    int64_t nEndTime = 0;
    int64_t nDealStateMask = -1;
    int32_t nSource = 1;
    int32_t nType = 0;
    int32_t nDevType = 2;
    int32_t nChannelAlarmType = -1;
    void* pReserved = nullptr;
    uint8_t byReserved = 0;
    int32_t nFirstNo = 0;
    int32_t nCount = 0;
    char szPlanName[512] = {};
    int32_t nValue = -1;
    std::string strDevIds;
    std::string strAlarmTypes;
    std::string strChannelAlarmTypes;
    int32_t nAlarmLevel = -1;
    std::string strHandleUsers;
    std::string strDealStates;
    std::string strLevels;
    std::string strChannelIds;
    int32_t nOrderType = -1;
};

// "dealState" value of a deal-state mask: the position of its highest set bit
// counted from 1 (16 gives 5, 0 gives 0), -1 for a negative mask.
int32_t VideoAlarmDealState(int64_t mask);

class TodayVideoAlarmMsg : public PavoCBMessage, public VideoAlarmQueryFields {
public:
    TodayVideoAlarmMsg() : PavoCBMessage(PAVO_CMD_TODAY_VIDEO_ALARM) {}
    // Answer: the alarm records of the alarm server, 4784 bytes each.
    int32_t nRecordCount = 0;
    std::vector<unsigned char> pRecords;
};

class VideoAlarmCountMsg : public PavoCBMessage, public VideoAlarmQueryFields {
public:
    VideoAlarmCountMsg() : PavoCBMessage(PAVO_CMD_VIDEO_ALARM_COUNT) {}
    int32_t nAnswerCount = 0;
};

// Query fields of the customer requests (1609, 1610).
struct CustomerQueryFields {
    int32_t nFlag = 0;
    char szOrgCode[64] = {};
    char szCustomerCode[64] = {};
    int32_t nCustomerType = 0;
    int64_t nBeginTime = 0;
    int64_t nEndTime = 0;
    int32_t nBeginIndex = 0;
    int32_t nEndIndex = 0;
    int32_t nValue = 0;
};

class DefendCustomerInfoMsg : public PavoCBMessage, public CustomerQueryFields {
public:
    DefendCustomerInfoMsg() : PavoCBMessage(PAVO_CMD_DEFEND_CUSTOMER_INFO) {}
    std::string strAnswer;
};

class OnlineCustomerInfoMsg : public PavoCBMessage, public CustomerQueryFields {
public:
    OnlineCustomerInfoMsg() : PavoCBMessage(PAVO_CMD_ONLINE_CUSTOMER_INFO) {}
    std::string strAnswer;
};

class ServiceTimeOutNotifyMsg : public PavoCBMessage {
public:
    ServiceTimeOutNotifyMsg() : PavoCBMessage(PAVO_CMD_SERVICE_TIME_OUT_NOTIFY) {}
    char szText1[64] = {};
    char szText2[64] = {};
    int32_t nValue1 = -1;
    int32_t nValue2 = -1;
    int32_t nValue3 = -1;
    int32_t nValue4 = -1;
};

class GetAlarmReDealTimeMsg : public PavoCBMessage {
public:
    GetAlarmReDealTimeMsg() : PavoCBMessage(PAVO_CMD_GET_ALARM_RE_DEAL_TIME) {}
    int32_t nReDealTime = 30;
};

} // namespace Pavo
