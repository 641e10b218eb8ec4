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
    GetGroupMsg() : PavoCBMessage(7) {}
};

class GetDeviceListMsg : public PavoCBMessage, public GroupRequestFields {
public:
    GetDeviceListMsg() : PavoCBMessage(50) {}
};

// Two texts of a query answer entry.
struct PavoTextPair {
    char first[128] = {};
    char second[128] = {};
};

// Information entries are kept as the raw entries of the answer.
struct GroupEntryArrays {
    std::vector<unsigned char> infoEntries;    // 1880-byte entries
    std::vector<PavoTextPair> pairEntries;
    std::vector<unsigned char> groupEntries;   // 1344-byte entries
};

class GetGroupByTypeMsg : public PavoCBMessage, public GroupEntryArrays {
public:
    GetGroupByTypeMsg() : PavoCBMessage(44) {}
    char orgCode[256] = {};
    int32_t type = 0;
    int32_t subType = 1;
    int32_t resultCount = 0;
};

class GetDevicesInfoMsg : public PavoCBMessage {
public:
    GetDevicesInfoMsg() : PavoCBMessage(51) {}
    std::vector<std::array<char, 64>> deviceIds;
    int32_t deviceCount = 0;
    void* resultData = nullptr;
};

class UserOrgInfoMsg : public PavoCBMessage {
public:
    UserOrgInfoMsg() : PavoCBMessage(22) {}
    std::vector<char> data;        // the file with a terminating zero
    int32_t dataLen = 0;           // file length plus one
};

class HDDevInfoMsg : public HDServerBaseMsg {
public:
    HDDevInfoMsg() : HDServerBaseMsg(33) {}
    char devName[256] = {};
    char devType[64] = {};
    char firmware[256] = {};
    char maxCamera[64] = {};
    char manu[256] = {};
    char resultFlag[64] = {};
};

class HDDevStatusMsg : public HDServerBaseMsg {
public:
    HDDevStatusMsg() : HDServerBaseMsg(34) {}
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
    HDPlatformFlowMsg() : PavoCBMessage(35) {}
    char orgCode[256] = {};
    char platformName[256] = {};
    char totalWB[64] = {};
    char totalWay[64] = {};
    char usedWB[64] = {};
    char resultFlag[64] = {};
};

class SyncTimeToCmsMsg : public PavoCBMessage {
public:
    SyncTimeToCmsMsg() : PavoCBMessage(61) {}
};

class GetEmapCarIconTypeMSg : public PavoCBMessage {
public:
    GetEmapCarIconTypeMSg() : PavoCBMessage(67) {}
    int32_t iconType = 0;
};

class TolvaTGroupChangedMsg : public PavoCBMessage, public GroupEntryArrays {
public:
    TolvaTGroupChangedMsg() : PavoCBMessage(46, PAVO_KIND_NOTIFY) {}
    int32_t changeKind = 0;
    char changeText[4096] = {};
    int32_t entryCount = 0;
};

class ParkingLotChangeMsg : public PavoCBMessage {
public:
    ParkingLotChangeMsg() : PavoCBMessage(9, PAVO_KIND_NOTIFY) {}
    int32_t changeKind = 0;
    char changeText[4096] = {};
};

class GetSPMServerListMsg : public PavoCBMessage {
public:
    GetSPMServerListMsg() : PavoCBMessage(66, PAVO_KIND_REQUEST) {}
    int32_t serverType = 0;
    int32_t serverFlag = 0;
    std::vector<PavoServerEntry> servers;
    std::map<std::string, std::string> extra;
};

} // namespace Pavo
