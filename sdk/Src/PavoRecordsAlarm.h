#pragma once
// Alarm records: schemes and time templates, alarm-server reports, queries
// and acknowledgements (452..476), face and intelligent-video alarms (1702..1710).
#include "sdk/Src/PavoRecordsBase.h"
#include "sdk/Src/PavoRecordsPtz.h"
#include <cstdint>
#include <vector>

namespace Pavo {

// Scheme records.

struct SchemeFileParam {
    int32_t nStatus = 0;
    int32_t nDBId = 0;
    char szSchemeName[256] = {};
    int32_t nTemplateId = 0;
    char szDesc[512] = {};
};

class GetSchemeListMsg : public PavoCBMessage {
public:
    GetSchemeListMsg() : PavoCBMessage(PAVO_CMD_GET_SCHEME_LIST, PAVO_KIND_REQUEST) {}
    int32_t nCount = 0;
    std::vector<SchemeFileParam> pSchemes;
    int32_t nParam = 0;
};

class GetSchemeFileMsg : public PavoCBMessage {
public:
    GetSchemeFileMsg() : PavoCBMessage(PAVO_CMD_GET_SCHEME_FILE, PAVO_KIND_REQUEST) {}
    int32_t nSchemeId = 0;
    int32_t nDBId = 0;
    char szSchemeName[256] = {};
    int32_t nTemplateId = 0;
    char szDesc[512] = {};
    PavoBlock data;
};

class SaveSchemeFileMsg : public PavoCBMessage {
public:
    SaveSchemeFileMsg() : PavoCBMessage(PAVO_CMD_SAVE_SCHEME_FILE, PAVO_KIND_REQUEST) {}
    int32_t nStatus = 0;
    int32_t nDBId = 0;
    char szSchemeName[256] = {};
    int32_t nTemplateId = 0;
    char szDesc[512] = {};
    PavoBlock data;
    // The length the caller gave; above data's when its text is missing.
    int32_t nDataLen = 0;
    int32_t nParam = 0;
};

class DelSchemeFileMsg : public PavoCBMessage {
public:
    DelSchemeFileMsg() : PavoCBMessage(PAVO_CMD_DEL_SCHEME_FILE, PAVO_KIND_REQUEST) {}
    int32_t nSchemeId = 0;
    int32_t nParam = 0;
};

struct TimeTemplateParam {
    int32_t nId = 0;
    char szName[64] = {};
    char szRemark[256] = {};
    char szFlag[512] = {};
};

class TimeTemplateMsg : public PavoCBMessage {
public:
    TimeTemplateMsg() : PavoCBMessage(PAVO_CMD_TIME_TEMPLATE, PAVO_KIND_REQUEST) {}
    int32_t nTemplateId = 0;
    int32_t nCount = 0;
    std::vector<TimeTemplateParam> pTemplates;
};

class ShowLevelAlarmTypeMsg : public PavoCBMessage {
public:
    ShowLevelAlarmTypeMsg() : PavoCBMessage(PAVO_CMD_SHOW_LEVEL_ALARM_TYPE, PAVO_KIND_REQUEST) {}
    PavoBlock text;
};

class CustomAlarmTypeMsg : public PavoCBMessage {
public:
    CustomAlarmTypeMsg() : PavoCBMessage(PAVO_CMD_CUSTOM_ALARM_TYPE, PAVO_KIND_REQUEST) {}
    PavoBlock text;
};

class NotifySchemeInvalidateMsg : public PavoCBMessage {
public:
    NotifySchemeInvalidateMsg() : PavoCBMessage(PAVO_CMD_NOTIFY_SCHEME_INVALIDATE, PAVO_KIND_REQUEST) {}
    int64_t nSchemeId = 0;
    int32_t nNotifyType = 0;
};

class CMSAlarmNotifyMsg : public PavoCBMessage {
public:
    CMSAlarmNotifyMsg() : PavoCBMessage(PAVO_CMD_CMS_ALARM_NOTIFY, PAVO_KIND_NOTIFY) {}
    int32_t nNotifyType = 0;
    int64_t nSchemeId = 0;
    int32_t nParam1 = 0;
    int32_t nParam2 = 0;
    int64_t nValue = 0;
    char szText[2048] = {};
};

// Alarm-server records.

struct AlarmQueryParam {
    char szChannelId[64] = {};
    int64_t nStartTime = 0;
    int64_t nEndTime = 0;
    int64_t nDealState = 16; // bit value; -1 any state
    int32_t nSource = 1;
    int32_t nAlarmType = 0;
    int32_t nDevType = 1;
    int32_t nChannelAlarmType = 0;
    int32_t nExQuery = 0;
    uint8_t bDetail = 0;
};

class QueryAlarmCountMsg : public PavoCBMessage {
public:
    QueryAlarmCountMsg() : PavoCBMessage(PAVO_CMD_QUERY_ALARM_COUNT, PAVO_KIND_REQUEST) {}
    AlarmQueryParam stCondition;
    int32_t nType = 0;
    char szPlanName[512] = {};
    int32_t nTotal = 0;
    int32_t nItemCount[7] = {};
};

class QueryAlarmMsg : public PavoCBMessage {
public:
    QueryAlarmMsg() : PavoCBMessage(PAVO_CMD_QUERY_ALARM, PAVO_KIND_REQUEST) {}
    AlarmQueryParam stCondition;
    int32_t nFirstNo = 0;
    int32_t nCount = 0;
    char szPlanName[512] = {};
    int32_t nRecordCount = 0;
    std::vector<unsigned char> pRecords;     // 4776-byte records
    std::vector<unsigned char> pTypeRecords; // 4544-byte records
    std::vector<unsigned char> pExRecords;   // 5096-byte records
};

class QueryZhAlarmMsg : public PavoCBMessage {
public:
    QueryZhAlarmMsg() : PavoCBMessage(PAVO_CMD_QUERY_ZH_ALARM, PAVO_KIND_REQUEST) {}
    AlarmQueryParam stCondition;
    int32_t nFirstNum = 0;
    int32_t nQueryCount = 0;
    int32_t nAlarmType = 0;
    int32_t nDbsn = 0;
    int32_t nRecordCount = 0;
    std::vector<unsigned char> pRecords; // 5624-byte records
};

struct ConfirmAlarmParam {
    char szChannelId[64] = {};
    int64_t nAlarmTime = 0;
    int64_t nConfirmTime = 0;
    int64_t nDealState = 16;
    int32_t nAlarmType = 0;
    char szMessage[4096] = {};
    int32_t nStatus = 1;
    char szAlarmId[64] = {};
    char szUserName[64] = {};
    uint8_t bConfirmOnly = 0;
    char szDealUser[4096] = {};
    char szMemo[4096] = {};
    char szDealUser2[4096] = {};
    char szMemo2[4096] = {};
    char szDealMessage2[4096] = {};
    int32_t nNewLevel = 0;
};

class ConfirmAlarmMsg : public PavoCBMessage {
public:
    ConfirmAlarmMsg() : PavoCBMessage(PAVO_CMD_CONFIRM_ALARM, PAVO_KIND_REQUEST) {}
    ConfirmAlarmParam stParam;
};

class SetAlarmEnableMsg : public PavoCBMessage {
public:
    SetAlarmEnableMsg() : PavoCBMessage(PAVO_CMD_SET_ALARM_ENABLE, PAVO_KIND_REQUEST) {}
    PavoBlock data;
};

class SetAlarmAcceptCapacityMsg : public PavoCBMessage {
public:
    SetAlarmAcceptCapacityMsg() : PavoCBMessage(PAVO_CMD_SET_ALARM_ACCEPT_CAPACITY, PAVO_KIND_REQUEST) {}
    int32_t nCount = 0;
};

class QueryDoorInAndOutMsg : public PavoCBMessage {
public:
    QueryDoorInAndOutMsg() : PavoCBMessage(PAVO_CMD_QUERY_DOOR_IN_AND_OUT, PAVO_KIND_REQUEST) {}
    char szDepId[64] = {};
    int64_t nTimeBegin = 0;
    int64_t nTimeEnd = 0;
    int32_t nInCount = 0;
    int32_t nOutCount = 0;
};

class ClientAlarmToServerMsg : public PavoCBMessage {
public:
    ClientAlarmToServerMsg() : PavoCBMessage(PAVO_CMD_CLIENT_ALARM_TO_SERVER, PAVO_KIND_REQUEST) {}
    char szChannelId[64] = {};
    int32_t nAlarmType = 0;
    int32_t nStatus = 1;
    int32_t nAlarmTime = 0;
    int32_t nParam = 0;
    char szMessage[4096] = {};
};

class AlarmPicPathMsg : public PavoCBMessage {
public:
    AlarmPicPathMsg() : PavoCBMessage(PAVO_CMD_ALARM_PIC_PATH, PAVO_KIND_REQUEST) {}
    char szAlarmId[64] = {};
    char szPicPath[256] = {};
};

// The caller's description of an alarm to raise on a device.
struct RequestAlarmParam {
    int32_t nChannelNo = -1;
    char szId[64] = {};
    char szDeviceId[64] = {};
    int32_t nAlarmType = -1;
    int32_t nStatus = 0;
    int32_t nLevel = 0;
    int32_t nAlarmTime = 0;
    int32_t nDevType = 0;
    char szMessage[4096] = {};
    int32_t nGpsType = 0;
    char szPicPath[256] = {};
};

class RequestAlarmMsg : public PavoCBMessage, public RequestAlarmParam {
public:
    RequestAlarmMsg() : PavoCBMessage(PAVO_CMD_REQUEST_ALARM, PAVO_KIND_REQUEST) {}
    char szServerId[32] = {};
    char szIdCopy[64] = {};
};

// An alarm reported by the alarm server (459); also the base of 470.
class ADSReportAlarmMsg : public PavoCBMessage {
public:
    ADSReportAlarmMsg() : PavoCBMessage(PAVO_CMD_ADS_REPORT_ALARM, PAVO_KIND_NOTIFY) {}
    char szSourceId[64] = {};
    char szDeviceName[256] = {};
    char szChannelName[256] = {};
    int32_t nAlarmType = 0;
    int32_t nChannelAlarmType = 0;
    int32_t nStatus = 1;
    int64_t nAlarmTime = 0;
    int32_t nDeviceType = 0;
    char szCoding[4096] = {};
    int32_t nLevel = 0;
    char szMessage[4096] = {};
    char szMsgExtra[4096] = {};
    char szAlarmId[128] = {};
    PavoBlock data;
    PavoBlock picData;
    int32_t nExtraSecond = -1;
    int32_t nExtraFirst = -1;
    char szLineName[256] = {};
    int32_t nWatchDate = 0;
    char szWatchTurn[256] = {};
    int32_t nPlanBeginTime = 0;
    int32_t nTurnTime = 0;
    int32_t nRealTurnTime = 0;
    char szChargePerson[64] = {};

protected:
    explicit ADSReportAlarmMsg(int cmd, int kind = PAVO_KIND_RESPONSE) : PavoCBMessage(cmd, kind) {}
};

class ADSTransferAlarmMsg : public ADSReportAlarmMsg {
public:
    ADSTransferAlarmMsg() : ADSReportAlarmMsg(PAVO_CMD_ADS_TRANSFER_ALARM, PAVO_KIND_REQUEST) {}
    char szUserName[64] = {};
    int32_t nDstId = 0;
    int32_t nHandle = 0;
    char szCheckMessage[4096] = {};
};

class ADSPeccancyAlarmMsg : public PavoCBMessage {
public:
    ADSPeccancyAlarmMsg() : PavoCBMessage(PAVO_CMD_ADS_PECCANCY_ALARM, PAVO_KIND_NOTIFY) {}
    int32_t nAreaId = 0;
    int32_t nAreaType = 0;
    int32_t nCurrentSpeed = 0;
    int32_t nLimitSpeed = 0;
    char szDriverId[64] = {};
    char szId[64] = {};
    int32_t nAlarmType = 0;
    int64_t nAlarmTime = 0;
    char szMessage[4096] = {};
    int32_t nDiffSpeed = 0;
    int32_t nDiffAlarmTime = 0;
    char szCode[64] = {};
    char szLongitude[32] = {};
    char szLatitude[32] = {};
    int32_t nState = 0;
    int32_t nChnId = 0;
    char szDevName[64] = {};
    char szAlarmId[64] = {};
};

class ADSCommStatusMsg : public PavoCBMessage {
public:
    ADSCommStatusMsg() : PavoCBMessage(PAVO_CMD_ADS_COMM_STATUS, PAVO_KIND_NOTIFY) {}
    char szServerId[32] = {};
    char szIp[46] = {};
    int32_t nStatus = 0;
};

class QueryIvsbAlarmPicMsg : public PavoCBMessage {
public:
    QueryIvsbAlarmPicMsg() : PavoCBMessage(PAVO_CMD_QUERY_IVSB_ALARM_PIC, PAVO_KIND_REQUEST) {}
    int32_t nOperType = 0; // 1 fetch, 2 send, 3 delete
    char szId[64] = {};
    char szRemoteName[1024] = {};
    char szLocalPath[1024] = {};
};

// Face and intelligent-video alarms.

class ExtractFacePicMsg : public FaceBaseMsg {
public:
    ExtractFacePicMsg() : FaceBaseMsg(PAVO_CMD_EXTRACT_FACE_PIC, PAVO_KIND_REQUEST) {}
    PavoBlock pic; // its length counts one added zero byte when sent
    int32_t nPicWidth = 0;
    int32_t nPicHeight = 0;
    int32_t nParam = 0;
    PavoBlock result;
};

class OperateFaceLibMsg : public FaceBaseMsg {
public:
    OperateFaceLibMsg() : FaceBaseMsg(PAVO_CMD_OPERATE_FACE_LIB, PAVO_KIND_REQUEST) {}
    int32_t nOperType = 0;
    PavoBlock data;
    int32_t nParam = 0;
};

class QueryFaceCountMsg : public FaceBaseMsg {
public:
    QueryFaceCountMsg() : FaceBaseMsg(PAVO_CMD_QUERY_FACE_COUNT, PAVO_KIND_REQUEST) {}
    PavoBlock condition;
    int32_t nParam = 0;
    int32_t nQuerySequence = 0;
    int32_t nTotalCount = 0;
};

class QueryFaceDataMsg : public FaceBaseMsg {
public:
    QueryFaceDataMsg() : FaceBaseMsg(PAVO_CMD_QUERY_FACE_DATA, PAVO_KIND_REQUEST) {}
    int32_t nQuerySequence = 0;
    int32_t nBeginNum = 0;
    int32_t nNeedCount = 0;
    PavoBlock result;
};

class StopFaceQueryMsg : public FaceBaseMsg {
public:
    StopFaceQueryMsg() : FaceBaseMsg(PAVO_CMD_STOP_FACE_QUERY, PAVO_KIND_REQUEST) {}
    int32_t nQuerySequence = 0;
};

class QueryIvsfAlarmCountMsg : public FaceBaseMsg {
public:
    QueryIvsfAlarmCountMsg() : FaceBaseMsg(PAVO_CMD_QUERY_IVSF_ALARM_COUNT, PAVO_KIND_REQUEST) {}
    int64_t nStartTime = 0;
    int64_t nEndTime = 0;
    char szAddress[128] = {};
    int32_t nAlarmType = -1;
    int32_t nParam = 0;
    int32_t nQuerySequence = 0;
    int32_t nTotalCount = 0;
};

class QueryIvsfAlarmDataMsg : public FaceBaseMsg {
public:
    QueryIvsfAlarmDataMsg() : FaceBaseMsg(PAVO_CMD_QUERY_IVSF_ALARM_DATA, PAVO_KIND_REQUEST) {}
    int32_t nQuerySequence = 0;
    int32_t nBeginNum = 0;
    int32_t nNeedCount = 0;
    PavoBlock result;
};

class StopIvsfAlarmQueryMsg : public FaceBaseMsg {
public:
    StopIvsfAlarmQueryMsg() : FaceBaseMsg(PAVO_CMD_STOP_IVSF_ALARM_QUERY, PAVO_KIND_REQUEST) {}
    int32_t nQuerySequence = 0;
};

class GetIvsfAlarmPicMsg : public FaceBaseMsg {
public:
    GetIvsfAlarmPicMsg() : FaceBaseMsg(PAVO_CMD_GET_IVSF_ALARM_PIC, PAVO_KIND_REQUEST) {}
    PavoBlock condition;
    int32_t nParam = 0;
    PavoBlock result;
};

} // namespace Pavo
