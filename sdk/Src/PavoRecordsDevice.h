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
    TvWallCurrentTaskMsg() : GeneralJsonTransportMsg(624, PAVO_KIND_RESPONSE) { transMode = 0; }
};

class GetOwnLineInfoMsg : public GeneralJsonTransportMsg {
public:
    GetOwnLineInfoMsg() : GeneralJsonTransportMsg(1054, PAVO_KIND_RESPONSE) {}
    Json::Value answer;
};

class GetBusScheduleMsg : public GeneralJsonTransportMsg {
public:
    GetBusScheduleMsg() : GeneralJsonTransportMsg(1055, PAVO_KIND_RESPONSE) {}
    std::string strBeginTime;
    std::string strEndTime;
    std::vector<int32_t> lineIds;
    Json::Value answer;
};

class GetLastStationsMsg : public GeneralJsonTransportMsg {
public:
    GetLastStationsMsg() : GeneralJsonTransportMsg(1056, PAVO_KIND_RESPONSE) {}
    int32_t nLineId = 0;
    Json::Value answer;
};

class OnlineUsersByRoleMsg : public GeneralJsonTransportMsg {
public:
    OnlineUsersByRoleMsg() : GeneralJsonTransportMsg(1615, PAVO_KIND_RESPONSE) {}
    char szRole[32] = {};
};

class WriteCaseInfoMsg : public GeneralJsonTransportMsg {
public:
    WriteCaseInfoMsg() : GeneralJsonTransportMsg(1616, PAVO_KIND_RESPONSE) {}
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
    Get110OnlineUserRole() : GeneralJsonTransportMsg(1617, PAVO_KIND_RESPONSE) { transMode = 0; }
};

class GetAllUsers : public GeneralJsonTransportMsg {
public:
    GetAllUsers() : GeneralJsonTransportMsg(1618, PAVO_KIND_RESPONSE) { transMode = 0; }
};

// GB/T 28181.

class AdjustTimeMsg : public GBTBaseMsg {
public:
    AdjustTimeMsg() : GBTBaseMsg(1102) {}
    char szTime[64] = {};
};

#define PAVO_GBT_TEXT_RECORD(Name, Base, Id)                  \
    class Name : public Base {                                \
    public:                                                   \
        Name() : Base(Id) {}                                  \
        char szExtText[64] = {};                              \
    };
PAVO_GBT_TEXT_RECORD(GetDeviceStatusInfoExMsg, GetDeviceStatusInfoMsg, 1103)
PAVO_GBT_TEXT_RECORD(GetDeviceInfoExMsg, GetDeviceInfoMsg, 1104)
PAVO_GBT_TEXT_RECORD(StartManualRecordMsg, GBTBaseMsg, 1105)
PAVO_GBT_TEXT_RECORD(StopManualRecordMsg, GBTBaseMsg, 1106)
PAVO_GBT_TEXT_RECORD(DeviceRebootMsg, GBTBaseMsg, 1110)
PAVO_GBT_TEXT_RECORD(GetDecorderDeviceStatusInfoExMsg, GetDeviceStatusInfoMsg, 1112)
PAVO_GBT_TEXT_RECORD(GetDecorderDeviceInfoExMsg, GetDeviceInfoMsg, 1113)
PAVO_GBT_TEXT_RECORD(DecorderDeviceRebootMsg, GBTBaseMsg, 1114)
#undef PAVO_GBT_TEXT_RECORD

// An alarm a GB/T 28181 device raised (a plain record, not of the family).
class GbtDeviceAlarmNotifyMsg : public PavoCBMessage {
public:
    GbtDeviceAlarmNotifyMsg() : PavoCBMessage(1111, PAVO_KIND_NOTIFY) {}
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
    DeviceRecoveryMsg() : GBTBaseMsg(1107) {}
    char szExtText[64] = {};
    int32_t nChannel = 0;
    int32_t nRecoveryType = 0;
};

class StopRecoveryMsg : public GBTBaseMsg {
public:
    StopRecoveryMsg() : GBTBaseMsg(1108) {}
    char szExtText[64] = {};
    int32_t nChannel = 0;
    int32_t nRecoveryType = 0;
};

class DeviceAlarmResetMsg : public GBTBaseMsg {
public:
    DeviceAlarmResetMsg() : GBTBaseMsg(1109) {}
    char szExtText[64] = {};
    int32_t nChannel = 0;
    int32_t nResetType = 0;
};

// Alarm business.

class ChnAlarmTypeQueryMsg : public PavoCBMessage {
public:
    ChnAlarmTypeQueryMsg() : PavoCBMessage(1602) {}
    std::string strAnswer;
};

class CustomerInfoMsgEx : public CustomerInfoMsg {
public:
    CustomerInfoMsgEx() : CustomerInfoMsg(1604) {}
    int32_t nContactFlag = 0;
    char szUserId[64] = "-1";
};

class CustomerInfoNotifyMsg : public PavoCBMessage {
public:
    CustomerInfoNotifyMsg() : PavoCBMessage(1605) {}
    char szText[64] = {};
    std::string strText1;
    std::string strText2;
};

class VideoAlarmHostMsg : public PavoCBMessage {
public:
    VideoAlarmHostMsg() : PavoCBMessage(1606) {}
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
    TodayVideoAlarmMsg() : PavoCBMessage(1607) {}
    int32_t nAnswerValue1 = 0;
    int32_t nAnswerValue2 = 0;
};

class VideoAlarmCountMsg : public PavoCBMessage, public VideoAlarmQueryFields {
public:
    VideoAlarmCountMsg() : PavoCBMessage(1612) {}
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
    DefendCustomerInfoMsg() : PavoCBMessage(1609) {}
    std::string strAnswer;
};

class OnlineCustomerInfoMsg : public PavoCBMessage, public CustomerQueryFields {
public:
    OnlineCustomerInfoMsg() : PavoCBMessage(1610) {}
    std::string strAnswer;
};

class ServiceTimeOutNotifyMsg : public PavoCBMessage {
public:
    ServiceTimeOutNotifyMsg() : PavoCBMessage(1611) {}
    char szText1[64] = {};
    char szText2[64] = {};
    int32_t nValue1 = -1;
    int32_t nValue2 = -1;
    int32_t nValue3 = -1;
    int32_t nValue4 = -1;
};

class GetAlarmReDealTimeMsg : public PavoCBMessage {
public:
    GetAlarmReDealTimeMsg() : PavoCBMessage(1613) {}
    int32_t nReDealTime = 30;
};

} // namespace Pavo
