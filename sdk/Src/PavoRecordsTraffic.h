#pragma once
// Picture-server records that carry information blocks: checkpoint and
// wanted-vehicle alarms, police surveys, parking places, traffic flow, span
// measurements and traffic violations (707..718).
#include "sdk/Src/PavoRecordsBase.h"
#include <cstdint>
#include <memory>
#include <vector>

namespace Pavo {

struct PicDpAlarmInfo {
    char szChannelId[64] = {};
    int32_t nAlarmTime = 0;
    char szPtsIp[64] = {};
    char szPtsIpy[64] = {};
    int32_t nPicPort = 0;
    int32_t nPicPortY = 0;
    int32_t nAlarmType = 0;
    char szMessage[32] = {};
    int32_t nCarNumColor = 0;
    int32_t nCarColor = 0;
    int32_t nLogo = 0;
    int32_t nWayNo = 0;
    char szImgPath[6][1024] = {};
    int32_t nPicGroupStoreId = 0;
    int32_t nIsNeedStore = 0;
    int32_t nIsStored = 0;
    int32_t nAlarmLevel = 0;
    int32_t nChannelNo = 0;
    char szDeviceId[64] = {};
    char szDeviceName[256] = {};
    char szDeviceChnName[256] = {};
    int32_t nCarType = 0;
    int32_t nCarSpeed = 0;
    int32_t nCarLen = 0;
    int32_t nCarDirect = 0;
    int32_t nMaxSpeed = 0;
    int32_t nMinSpeed = 0;
    int32_t nRtPlate[4] = {};
};

// Fields named after the keys of "cuWantedAlarm".
struct PicWantedAlarmInfo {
    char channelId[64] = {};
    char ptsIp[64] = {};
    char ptsIpy[64] = {};
    int32_t picPort = 0;
    int32_t picPorty = 0;
    char optOrg[256] = {};
    char captureOrg[128] = {};
    char opteUser[128] = {};
    int32_t optAlart = 0;
    int32_t optLevel = 0;
    int32_t optState = 0;
    int32_t optType = 0;
    int64_t beginDate = 0;
    int64_t endDate = 0;
    int32_t carType = 0;
    char carTypeName[128] = {};
    char carNum[128] = {};
    int32_t carNumColor = 0;
    char carLicenName[128] = {};
    int32_t carNumType = 0;
    char carnoTypeName[128] = {};
    int32_t carColor = 0;
    char carPower[128] = {};
    int32_t carLen = 0;
    char frameNo[128] = {};
    int32_t bckColor = 0;
    char identify[128] = {};
    char ownName[128] = {};
    char ownAddr[128] = {};
    char ownPhone[128] = {};
    char optNote[128] = {};
    char orderlyPhone[32] = {};
    char linkMan[16] = {};
    char linkmanPhone[32] = {};
    char oriUrl[1024] = {};
    char imgPath[6][1024] = {};
    int32_t picGroupStoreID = 0;
    int32_t isNeedStore = 0;
    int32_t isStored = 0;
    int32_t logo = 0;
    int32_t alarmLevel = 0;
    int32_t alarmTime = 0;
    int32_t messageNumber = 0; // the number between the last "(" and ")" of the message
};

class PicDpAlarmMsg : public PavoCBMessage {
public:
    PicDpAlarmMsg() : PavoCBMessage(PAVO_CMD_PIC_DP_ALARM, PAVO_KIND_NOTIFY) {}
    std::unique_ptr<PicDpAlarmInfo> alarm;
};

class PicWantedAlarmMsg : public PavoCBMessage {
public:
    PicWantedAlarmMsg() : PavoCBMessage(PAVO_CMD_PIC_WANTED_ALARM, PAVO_KIND_NOTIFY) {}
    std::unique_ptr<PicWantedAlarmInfo> alarm;
};

struct PoliceSurveyItem {
    char szCarNum[32] = {};
    int32_t nCarNumColor = 0;
    int64_t nSurBeginTime = 0;
    int64_t nSurEndTime = 0;
};

class PoliceSurveyMsg : public PavoCBMessage {
public:
    PoliceSurveyMsg() : PavoCBMessage(PAVO_CMD_POLICE_SURVEY, PAVO_KIND_NOTIFY) {}
    std::vector<PoliceSurveyItem> pItems;
    int32_t nCount = 0;
    int32_t nOpreateType = 0; // "_opreateType" of the notification
};

struct ParkingStatusInfo {
    char szChnlId[64] = {};
    char szLaneId[32] = {};
    char szPlateNumber[32] = {};
    char szMapId[32] = {};
    char szCarImgUrl[1024] = {};
    int32_t nLicenType = 0;
    int32_t nCarNoType = 0;
    int32_t nCarColor = 0;
    int32_t nCarType = 0;
    int32_t nParkingStatus = 0;
    int32_t nCarLogo = 0;
    int32_t nParkingAlarmStatus = 0;
    int32_t nParkTime = 0;
};

class ParkingStatusQueryMsg : public PavoCBMessage {
public:
    ParkingStatusQueryMsg() : PavoCBMessage(PAVO_CMD_PARKING_STATUS_QUERY, PAVO_KIND_REQUEST) {}
    char szDevId[64] = {};
    std::vector<ParkingStatusInfo> pParkingStatus;
    int32_t nParkingCount = 0;
};

class ParkingStatusNotifyMsg : public PavoCBMessage {
public:
    ParkingStatusNotifyMsg() : PavoCBMessage(PAVO_CMD_PARKING_STATUS_NOTIFY, PAVO_KIND_NOTIFY) {}
    std::vector<ParkingStatusInfo> pParkingItems;
    char szDevId[64] = {};
    int32_t nCount = 0;
};

struct TrafficFlowInfo {
    char szChannelId[64] = {};
    char szDirect[4] = {};
    int16_t nInterval = 0;
    int16_t nType = 0;
    int64_t nTime = 0;
};

class ReportTrafficFlowMsg : public PavoCBMessage {
public:
    ReportTrafficFlowMsg() : PavoCBMessage(PAVO_CMD_REPORT_TRAFFIC_FLOW, PAVO_KIND_NOTIFY) {}
    std::unique_ptr<TrafficFlowInfo> flow;
};

struct LaneFlowInfo {
    int64_t DateTime = 0;
    int32_t DetectorID = 0;
    int32_t Volume = 0;
    int32_t FlowRate = 0;
    float AverageSpeed = 0;
    float TimeOccupancy = 0;
    float TimeHeadway = 0;
    float Length = 0;
    float BackOfQueue = 0;
    float TravelTime = 0;
    float Delay = 0;
    int32_t MotoVehicles = 0;
    int32_t SmallVehicles = 0;
    int32_t MediumVehicles = 0;
    int32_t LargeVehicles = 0;
    int32_t LongVehicles = 0;
    int32_t State = 0;
    int32_t Flow = 0;
    int32_t Period = 0;
    int32_t DrivingDir = 0;
    int32_t Direction = 0;
    int32_t PeriodBySeconds = 0;
    int32_t reserved = 0;
};

struct DevTrafficFlowInfo {
    char szChannelId[64] = {};
    char szDirect[4] = {};
    int16_t nLaneNum = 0;
    LaneFlowInfo lanes[8];
};

class ReportDevTrafficFlowMsg : public PavoCBMessage {
public:
    ReportDevTrafficFlowMsg() : PavoCBMessage(PAVO_CMD_REPORT_DEV_TRAFFIC_FLOW, PAVO_KIND_NOTIFY) {}
    std::unique_ptr<DevTrafficFlowInfo> flow;
};

// Fields named after the keys of "reportSpanTestInfo".
struct SpanTestInfo {
    char areaId[50] = {};
    char areaName[256] = {};
    char startDevId[64] = {};
    int32_t startChnNum = 0;
    char startChnId[64] = {};
    char startDevName[256] = {};
    char startDevChnName[256] = {};
    int64_t startCapTime = 0;
    int32_t startCarSpeed = 0;
    char startPosId[50] = {};
    char startPosName[256] = {};
    char endDevId[64] = {};
    int32_t endChnNum = 0;
    char endChnId[64] = {};
    char endDevName[256] = {};
    char endDevChnName[256] = {};
    int64_t endCapTime = 0;
    int32_t endCarSpeed = 0;
    char endPosId[50] = {};
    char endPosName[256] = {};
    int32_t areaRange = 0;
    int32_t minSpeed = 0;
    int32_t maxSpeed = 0;
    char carNum[32] = {};
    int32_t carNumType = 0;
    int32_t carNumColor = 0;
    int32_t carColor = 0;
    int32_t carType = 0;
    int32_t carLogo = 0;
    int32_t carAvgSpeed = 0;
    int32_t isIllegalSpeed = 0;
    int32_t picNum = 0;
    char picURL[6][1024] = {};
    int32_t rtPlate[4] = {};
    char carPlatePicURL[1024] = {};
};

class ReportSpanTestMsg : public PavoCBMessage {
public:
    ReportSpanTestMsg() : PavoCBMessage(PAVO_CMD_REPORT_SPAN_TEST, PAVO_KIND_NOTIFY) {}
    std::unique_ptr<SpanTestInfo> span;
};

struct TrafficViolationInfo {
    char szViolationId[128] = {};
    char szDeviceId[64] = {};
    int32_t nChannelNo = 0;
    char szChannelId[64] = {};
    int32_t nAlarmType = 0;
    char szDevName[256] = {};
    char szChnlName[256] = {};
    char szCarNum[32] = {};
    int32_t nCarNumType = 0;
    int32_t nCarNumColor = 0;
    int32_t nCarColor = 0;
    int32_t nCarType = 0;
    int32_t nLogo = 0;
    int32_t nWayNo = 0;
    int32_t nCarSpeed = 0;
    int32_t nCarLen = 0;
    int32_t nCarDirect = 0;
    int32_t nMaxSpeed = 0;
    int32_t nMinSpeed = 0;
    char szCaptureDate[128] = {};
    char szOptNote[255] = {};
    int32_t nSeriaNum = 0;
    char szPicName[6][256] = {};
    int32_t nUrl[4] = {};
    int32_t nDataType = 0;
};

class WriteTrafficViolationMsg : public PavoCBMessage {
public:
    WriteTrafficViolationMsg() : PavoCBMessage(PAVO_CMD_WRITE_TRAFFIC_VIOLATION, PAVO_KIND_REQUEST) {}
    TrafficViolationInfo violation;
    char szAnsId[128] = {};
    char szAnsPicName[6][256] = {};
    int32_t nAnsPicNum = 0;
};

class QueryTrafficViolationMsg : public PavoCBMessage {
public:
    QueryTrafficViolationMsg() : PavoCBMessage(PAVO_CMD_QUERY_TRAFFIC_VIOLATION, PAVO_KIND_REQUEST) {}
    char szViolationId[128] = {};
    std::unique_ptr<TrafficViolationInfo> pViolation{new TrafficViolationInfo};
};

} // namespace Pavo
