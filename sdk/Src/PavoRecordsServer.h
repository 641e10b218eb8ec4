#pragma once
// Server-information (1202..1212) and intelligent-video (502..508) records.
#include "sdk/Src/PavoRecordsBase.h"
#include "sdk/Src/PavoRecordsPtz.h"
#include <cstdint>
#include <vector>

namespace Pavo {

// One server of a status document.
struct ServerStatusEntry {
    int32_t type = 0;
    char code[64] = {}; // decimal text
    int32_t status = 0;
    char name[150] = {};
    char organisation[270] = {};
    char ip[46] = {};
    int32_t port = 0;
};

struct SubPlatformEntry {
    char domainId[64] = {};
    int32_t status = 0;
};

class QueryServerListMsg : public PavoCBMessage {
public:
    QueryServerListMsg() : PavoCBMessage(PAVO_CMD_QUERY_SERVER_LIST, PAVO_KIND_REQUEST) {}
    char domainId[64] = {};
    int32_t level = 1;
    int32_t relayStage = 0; // 0 central server asked, 1 picture server asked
    char platformVersion[64] = {};
    int32_t platformStatus = 0;
    int32_t serverCount = 0;
    std::vector<ServerStatusEntry> servers;
    int32_t subPlatformCount = 0;
    std::vector<SubPlatformEntry> subPlatforms;
};

class QueryCMSInfoMsg : public QueryServerInfoBaseMsg {
public:
    QueryCMSInfoMsg() : QueryServerInfoBaseMsg(PAVO_CMD_QUERY_CMS_INFO) {}
    int32_t activeUsers = 0;
};

class QueryDMSInfoMsg : public QueryServerInfoBaseMsg {
public:
    QueryDMSInfoMsg() : QueryServerInfoBaseMsg(PAVO_CMD_QUERY_DMS_INFO) {}
    int32_t activeDevices = 0;
    int32_t totalDevices = 0;
    int32_t activeChannels = 0;
    int64_t alarmTotal = 0;
};

class QueryADSInfoMsg : public QueryServerInfoBaseMsg {
public:
    QueryADSInfoMsg() : QueryServerInfoBaseMsg(PAVO_CMD_QUERY_ADS_INFO) {}
    int64_t alarmTotal = 0;
};

class QueryMTSInfoMsg : public QueryServerInfoBaseMsg {
public:
    QueryMTSInfoMsg() : QueryServerInfoBaseMsg(PAVO_CMD_QUERY_MTS_INFO) {}
    int32_t streamInputs = 0;
    int32_t streamOutputs = 0;
    int64_t networkIn = 0;
    int64_t networkOut = 0;
};

class QuerySSInfoMsg : public QueryServerInfoBaseMsg {
public:
    QuerySSInfoMsg() : QueryServerInfoBaseMsg(PAVO_CMD_QUERY_SS_INFO) {}
    int32_t recordInputCount = 0;
    int32_t recordStorageCount = 0;
    int32_t recordOutputCount = 0;
    int64_t networkIn = 0;
    int64_t networkOut = 0;
    int64_t diskIn = 0;
    int64_t diskOut = 0;
    int64_t diskUsed = 0;
    int64_t diskTotal = 0;
    int64_t diskQuotient = 0; // disk total / disk used, 0 when nothing is used
};

class QueryVMSInfoMsg : public QueryServerInfoBaseMsg {
public:
    QueryVMSInfoMsg() : QueryServerInfoBaseMsg(PAVO_CMD_QUERY_VMS_INFO) {}
    int32_t activeDevices = 0;
    int32_t totalDevices = 0;
};

class QueryPTSInfoMsg : public QueryServerInfoBaseMsg {
public:
    QueryPTSInfoMsg() : QueryServerInfoBaseMsg(PAVO_CMD_QUERY_PTS_INFO) {}
    int32_t activeDevices = 0;
    int32_t totalDevices = 0;
    int32_t activeChannels = 0;
    int64_t pictureInputCount = 0;
    int64_t pictureStorageCount = 0;
    int64_t pictureOutputCount = 0;
    int64_t networkIn = 0;
    int64_t networkOut = 0;
    int64_t diskUsed = 0;
    int64_t diskTotal = 0;
    int64_t diskQuotient = 0;
};

class QueryPCSInfoMsg : public QueryServerInfoBaseMsg {
public:
    QueryPCSInfoMsg() : QueryServerInfoBaseMsg(PAVO_CMD_QUERY_PCS_INFO) {}
    int32_t activeUsers = 0;
};

class RestartServerMsg : public PavoCBMessage {
public:
    RestartServerMsg() : PavoCBMessage(PAVO_CMD_RESTART_SERVER, PAVO_KIND_REQUEST) {}
    char serverCode[64] = {};
    char domainId[64] = {};
    int32_t serverType = 0;
};

class ServerStatusNotifyMsg : public PavoCBMessage {
public:
    ServerStatusNotifyMsg() : PavoCBMessage(PAVO_CMD_SERVER_STATUS_NOTIFY, PAVO_KIND_NOTIFY) {}
    char domainId[64] = {};
    char platformVersion[64] = {};
    int32_t platformStatus = 0;
    int32_t serverCount = 0;
    std::vector<ServerStatusEntry> servers;
};

// Intelligent video.

class GetIvsRuleMsg : public IntelligentBaseMsg {
public:
    GetIvsRuleMsg() : IntelligentBaseMsg(PAVO_CMD_GET_IVS_RULE) {}
    int32_t value = -1;
    PavoBlock ruleText;
};

class QueryPersonCountMsg : public IntelligentBaseMsg {
public:
    QueryPersonCountMsg() : IntelligentBaseMsg(PAVO_CMD_QUERY_PERSON_COUNT) {}
    int32_t startTime = 0;
    int32_t endTime = 0;
    int32_t granularity = 0;
    int32_t count = 0;
    int32_t querySession = 0;
};

class QueryPersonCountByPageMsg : public IntelligentBaseMsg {
public:
    QueryPersonCountByPageMsg() : IntelligentBaseMsg(PAVO_CMD_QUERY_PERSON_COUNT_BY_PAGE) {}
    int32_t querySession = 0;
    int32_t beginNumber = 0;
    int32_t count = 0;
    std::vector<std::vector<char>> entries; // the answer's person-count entries
    int32_t entryCount = 0;
};

class StopQueryPersonCountMsg : public IntelligentBaseMsg {
public:
    StopQueryPersonCountMsg() : IntelligentBaseMsg(PAVO_CMD_STOP_QUERY_PERSON_COUNT) {}
    int32_t querySession = 0;
};

class IntelligentManualTrackMsg : public IntelligentBaseMsg {
public:
    IntelligentManualTrackMsg() : IntelligentBaseMsg(PAVO_CMD_INTELLIGENT_MANUAL_TRACK) {}
    int32_t object = -1;
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

class IntelligentMasterSlaveTrackMsg : public IntelligentBaseMsg {
public:
    IntelligentMasterSlaveTrackMsg() : IntelligentBaseMsg(PAVO_CMD_INTELLIGENT_MASTER_SLAVE_TRACK) {}
    int32_t object = -1;
};

class IntelligentFixedPointTrackMsg : public IntelligentBaseMsg {
public:
    IntelligentFixedPointTrackMsg() : IntelligentBaseMsg(PAVO_CMD_INTELLIGENT_FIXED_POINT_TRACK) {}
    int32_t pointX = 0;
    int32_t pointY = 0;
};

} // namespace Pavo
