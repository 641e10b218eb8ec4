#pragma once
// Peripheral-device records: doors, alarm hosts, power grid, cards, linked
// resources and road gates (553..573).
#include "sdk/Src/PavoRecordsBase.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Pavo {

class SetDoorCmdMsg : public PesBaseMsg {
public:
    SetDoorCmdMsg() : PesBaseMsg(PAVO_CMD_SET_DOOR_CMD) {}
    int64_t startTime = 0;
    int64_t endTime = 0;
};

class SetRoadGateCmdMsg : public PesBaseMsg {
public:
    SetRoadGateCmdMsg() : PesBaseMsg(PAVO_CMD_SET_ROAD_GATE_CMD) {}
    int64_t startTime = 0;
    int64_t endTime = 0;
};

// pesParam: 2 deviceId names an alarm-input channel, 3 an alarm-output
// channel, any other value the alarm host.
class SetAHostMsg : public PesBaseMsg {
public:
    SetAHostMsg() : PesBaseMsg(PAVO_CMD_SET_AHOST) { pesParam = 1; }
    int32_t ahostType = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
};

class QueryAHostAbilityMsg : public PesBaseMsg {
public:
    QueryAHostAbilityMsg() : PesBaseMsg(PAVO_CMD_QUERY_AHOST_ABILITY) {}
    char abilityText[64] = {};
    int32_t abilityValue1 = 1;
    uint8_t abilityFlag = 1;
    int32_t abilityValue2 = 0;
};

struct PecDefenceEntry {
    char channelId[64] = {};
    int32_t defValue = 0;
    int32_t defSpecial = 0;
    uint8_t armState = 0;
    uint8_t bypassState = 0;
};

class QueryDefInfoMsg : public PesBaseMsg {
public:
    QueryDefInfoMsg() : PesBaseMsg(PAVO_CMD_PEC_QUERY_AHOST_DEFENCE) {}
    std::vector<PecDefenceEntry> defEntries;
    int32_t defCount = 0;
};

struct PecDoorEntry {
    char channelId[64] = {};
    int32_t doorStatus = 0;
};

class QueryDoorInfoMsg : public PesBaseMsg {
public:
    QueryDoorInfoMsg() : PesBaseMsg(PAVO_CMD_PEC_QUERY_DOORINFO) {}
    std::vector<PecDoorEntry> doorData;
    int32_t doorCount = 0;
};

class PowerGridControlMsg : public PesBaseMsg {
public:
    PowerGridControlMsg() : PesBaseMsg(PAVO_CMD_POWER_GRID_CONTROL) {}
};

class PowerGridReportMsg : public PavoCBMessage {
public:
    PowerGridReportMsg() : PavoCBMessage(PAVO_CMD_POWER_GRID_REPORT, PAVO_KIND_NOTIFY) {}
    char deviceId[64] = {};
    int32_t reportValue = 0;
    char reportText[64] = {};
};

class PecDevStatusNotifyMsg : public PavoCBMessage {
public:
    PecDevStatusNotifyMsg() : PavoCBMessage(PAVO_CMD_PEC_DEVICE_STATUS, PAVO_KIND_NOTIFY) {}
    char deviceId[64] = {};
    int32_t devStatus = 0;
};

class AHostReportMsg : public PavoCBMessage {
public:
    AHostReportMsg() : PavoCBMessage(PAVO_CMD_AHOST_REPORT, PAVO_KIND_NOTIFY) {}
    char deviceId[64] = {};
    int32_t reportKind = 1;
    int32_t reportState = 1;
    int32_t reportValue = 0;
    int64_t eventTime = 0;
};

class DCtrlReportMsg : public PavoCBMessage {
public:
    DCtrlReportMsg() : PavoCBMessage(PAVO_CMD_DCTRL_REPORT, PAVO_KIND_NOTIFY) {}
    char deviceId[64] = {};
    int32_t doorState = 2;
    int64_t eventTime = 0;
};

class SCSDataReportMsg : public PavoCBMessage {
public:
    SCSDataReportMsg() : PavoCBMessage(PAVO_CMD_SCS_DATA_REPORT, PAVO_KIND_NOTIFY) {}
    int32_t reportType = 0;
    char reportText[64] = {};
    std::vector<std::string> reportItems;
};

// A door event.
struct DoorInfo {
    char doorId[64] = {};
    char doorName[256] = {};
    char orgCode[64] = {};
    char orgName[64] = {};
    char cardId[64] = {};
    char swipeName[64] = {};
    int64_t eventTime = 0;
    char userName[64] = {};
    int32_t open = 0;
    int64_t operation = 0;
    char url1[1024] = {};
    char url2[1024] = {};
    char url3[1024] = {};
    char url4[1024] = {};
    char remark[256] = {};
};

class SaveDoorInfoMsg : public PavoCBMessage {
public:
    SaveDoorInfoMsg() : PavoCBMessage(PAVO_CMD_SAVE_DOOR_INFO, PAVO_KIND_REQUEST) {}
    DoorInfo door;
};

// A road-gate event.
struct RoadGateInfo {
    char gateId[64] = {};
    char gateName[256] = {};
    int64_t eventTime = 0;
    char userName[64] = {};
    int32_t open = 0;
    int64_t operation = 0;
    char carRemark[256] = {};
    int32_t gateParam = 0;
    char tfzId[64] = {};
    char carNum[32] = {};
    char carColor[32] = {};
    char carState[32] = {};
};

class SaveRoadGateInfoMsg : public PavoCBMessage {
public:
    SaveRoadGateInfoMsg() : PavoCBMessage(PAVO_CMD_SAVE_ROAD_GATE_INFO, PAVO_KIND_REQUEST) {}
    RoadGateInfo gate;
};

class QueryCardInfoMsg : public PavoCBMessage {
public:
    QueryCardInfoMsg() : PavoCBMessage(PAVO_CMD_QUERY_CARD_INFO, PAVO_KIND_REQUEST) {}
    char deviceId[64] = {};
    char holderName[64] = {};
    int32_t gender = 0;
    char department[64] = {};
    char mobile[64] = {};
    char phone[64] = {};
    char holderRemark[256] = {};
    char photoUrl[1024] = {};
};

class QueryCarInfoMsg : public PavoCBMessage {
public:
    QueryCarInfoMsg() : PavoCBMessage(PAVO_CMD_QUERY_CAR_INFO, PAVO_KIND_REQUEST) {}
    char queryText[64] = {};
    int32_t carResult = 0;
};

// The linked-resource document (567) or the changed one (569).
struct LinkResourceFields {
    std::vector<char> data;
    int32_t dataLen = 0;
};

class GetLinkResourceMsg : public PavoCBMessage, public LinkResourceFields {
public:
    GetLinkResourceMsg() : PavoCBMessage(PAVO_CMD_GET_LINK_RESOURCE, PAVO_KIND_REQUEST) {}
};

class GetLinkChangeResourceMsg : public PavoCBMessage, public LinkResourceFields {
public:
    GetLinkChangeResourceMsg() : PavoCBMessage(PAVO_CMD_GET_LINK_CHANGE_RESOURCE, PAVO_KIND_REQUEST) {}
};

class LinkResNotifyMsg : public PavoCBMessage {
public:
    LinkResNotifyMsg() : PavoCBMessage(PAVO_CMD_LINK_RES_NOTIFY, PAVO_KIND_NOTIFY) {}
    int32_t linkKind = 1;
    char linkText[3072] = {};
};

class SavePicUrlMsg : public PavoCBMessage {
public:
    SavePicUrlMsg() : PavoCBMessage(PAVO_CMD_SAVE_PIC_URL, PAVO_KIND_REQUEST) {}
    int32_t optType = 2; // 1 download, 2 upload, 3 delete
    char remoteName[1024] = {};
    char localPath[1024] = {};
};

} // namespace Pavo
