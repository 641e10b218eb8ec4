#pragma once
// General records of the organisation, device and server requests and their
// notifications (7..67).
#include "sdk/Src/PavoRecordsBase.h"
#include "sdk/Src/PavoRecordsInternal.h"
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Pavo {

// Tree request of a department (7 and 50 share it).
struct GroupRequestFields {
    int32_t userParam = 0;
    int32_t subType = 0;
    char orgCode[256] = {};
    int32_t partsLeft = 0;
    int32_t complete = 0;
};

class GetGroupMsg : public PavoCBMessage, public GroupRequestFields {
public:
    GetGroupMsg() : PavoCBMessage(PAVO_CMD_GET_GROUP) {}
};

class GetDeviceListMsg : public PavoCBMessage, public GroupRequestFields {
public:
    GetDeviceListMsg() : PavoCBMessage(PAVO_CMD_GET_DEVICE_LIST) {}
};

// Two texts of a query answer entry.
struct PavoTextPair {
    char first[128] = {};
    char second[128] = {};
};

// Information entries are kept as the raw entries of the answer.
struct GroupEntryArrays {
    std::vector<unsigned char> infoEntries; // 1880-byte entries
    std::vector<PavoTextPair> pairEntries;
    std::vector<unsigned char> groupEntries; // 1344-byte entries
};

class GetGroupByTypeMsg : public PavoCBMessage, public GroupEntryArrays {
public:
    GetGroupByTypeMsg() : PavoCBMessage(PAVO_CMD_GET_GROUP_BY_TYPE) {}
    char orgCode[256] = {};
    int32_t type = 0;
    int32_t subType = 1;
    int32_t resultCount = 0;
};

class GetDevicesInfoMsg : public PavoCBMessage {
public:
    GetDevicesInfoMsg() : PavoCBMessage(PAVO_CMD_GET_DEVICES_INFO) {}
    std::vector<std::array<char, 64>> deviceIds;
    int32_t deviceCount = 0;
    void* resultData = nullptr;
};

class UserOrgInfoMsg : public PavoCBMessage {
public:
    UserOrgInfoMsg() : PavoCBMessage(PAVO_CMD_USER_ORG_INFO) {}
    std::vector<char> data; // the file with a terminating zero
    int32_t dataLen = 0;    // file length plus one
};

class HDDevInfoMsg : public HDServerBaseMsg {
public:
    HDDevInfoMsg() : HDServerBaseMsg(PAVO_CMD_HD_DEV_INFO) {}
    char devName[256] = {};
    char devType[64] = {};
    char firmware[256] = {};
    char maxCamera[64] = {};
    char manu[256] = {};
    char resultFlag[64] = {};
};

class HDDevStatusMsg : public HDServerBaseMsg {
public:
    HDDevStatusMsg() : HDServerBaseMsg(PAVO_CMD_HD_DEV_STATUS) {}
    char devName[256] = {};
    char bonLine[64] = {};
    char bworkNormal[64] = {};
    char brecordNormal[64] = {};
    char workTime[256] = {};
    char unnormalReason[256] = {};
    char resultFlag[64] = {};
};

class HDPlatformFlowMsg : public PavoCBMessage {
public:
    HDPlatformFlowMsg() : PavoCBMessage(PAVO_CMD_HD_PLATFORM_FLOW) {}
    char orgCode[256] = {};
    char platformName[256] = {};
    char totalWB[64] = {};
    char totalWay[64] = {};
    char usedWB[64] = {};
    char resultFlag[64] = {};
};

class SyncTimeToCmsMsg : public PavoPlainRecord<PAVO_CMD_SYNC_TIME_TO_CMS> {};

class GetEmapCarIconTypeMSg : public PavoCBMessage {
public:
    GetEmapCarIconTypeMSg() : PavoCBMessage(PAVO_CMD_GET_EMAP_CAR_ICON_TYPE) {}
    int32_t iconType = 0;
};

class TolvaTGroupChangedMsg : public PavoCBMessage, public GroupEntryArrays {
public:
    TolvaTGroupChangedMsg() : PavoCBMessage(PAVO_CMD_TOLVA_TGROUP_CHANGED, PAVO_KIND_NOTIFY) {}
    int32_t changeKind = 0;
    char changeText[4096] = {};
    int32_t entryCount = 0;
};

class ParkingLotChangeMsg : public PavoCBMessage {
public:
    ParkingLotChangeMsg() : PavoCBMessage(PAVO_CMD_PARKING_LOT_CHANGE, PAVO_KIND_NOTIFY) {}
    int32_t changeKind = 0;
    char changeText[4096] = {};
};

class GetSPMServerListMsg : public PavoCBMessage {
public:
    GetSPMServerListMsg() : PavoCBMessage(PAVO_CMD_GET_SPM_SERVER_LIST, PAVO_KIND_REQUEST) {}
    int32_t serverType = 0;
    int32_t serverFlag = 0;
    std::vector<PavoServerEntry> servers;
    std::map<std::string, std::string> extra;
};

} // namespace Pavo
