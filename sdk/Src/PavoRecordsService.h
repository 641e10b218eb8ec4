#pragma once
// Video-quality diagnosis (1802..1808), registration as a decoder peer
// (1302..1305) and people count (1902, 1903).
#include "sdk/Src/PavoRecordsBase.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Pavo {

// Diagnosis.

class QueryDiagnoseCountMsg : public PavoCBMessage {
public:
    QueryDiagnoseCountMsg() : PavoCBMessage(PAVO_CMD_QUERY_DIAGNOSE_COUNT, PAVO_KIND_REQUEST) {}
    char orgCode[64] = {};
    int32_t querySession = -1;
    int32_t count = 0;
};

struct DiagnoseReportEntry {
    int32_t item = 0;
    std::string cameraId;
};

// A page of a query session (1803, 1807).
struct DiagnosePage {
    int32_t querySession = -1;
    int32_t startIndex = 0;
    int32_t count = 0;
};

class GetDiagnoseDateMsg : public PavoCBMessage, public DiagnosePage {
public:
    GetDiagnoseDateMsg() : PavoCBMessage(PAVO_CMD_GET_DIAGNOSE_DATE, PAVO_KIND_REQUEST) {}
    std::vector<DiagnoseReportEntry> reports;
};

class StopDiagnoseMsg : public PavoCBMessage {
public:
    StopDiagnoseMsg() : PavoCBMessage(PAVO_CMD_STOP_DIAGNOSE, PAVO_KIND_REQUEST) {}
    int32_t querySession = -1;
};

struct DiagnoseChannelEntry {
    std::string cameraId;
    int32_t color = 0;
};

class QueryChnListDiagnoseDateMsg : public PavoCBMessage {
public:
    QueryChnListDiagnoseDateMsg() : PavoCBMessage(PAVO_CMD_QUERY_CHN_LIST_DIAGNOSE_DATE, PAVO_KIND_REQUEST) {}
    char orgCode[64] = {};
    std::vector<DiagnoseChannelEntry> channels;
};

class QueryChnDiagnoseCountMsg : public PavoCBMessage {
public:
    QueryChnDiagnoseCountMsg() : PavoCBMessage(PAVO_CMD_QUERY_CHN_DIAGNOSE_COUNT, PAVO_KIND_REQUEST) {}
    char cameraId[64] = {};
    int64_t beginDate = 0;
    int64_t endDate = 0;
    int32_t querySession = -1;
    int32_t count = 0;
};

struct DiagnoseResultEntry {
    int32_t loss = 0;
    int32_t highbright = 0;
    int32_t lowbright = 0;
    int32_t clarify = 0;
    int32_t constract = 0;
    int32_t color = 0;
    int64_t diagTime = 0;
};

class GetChnDiagnoseDateMsg : public PavoCBMessage, public DiagnosePage {
public:
    GetChnDiagnoseDateMsg() : PavoCBMessage(PAVO_CMD_GET_CHN_DIAGNOSE_DATE, PAVO_KIND_REQUEST) {}
    std::vector<DiagnoseResultEntry> results;
};

class StopChnDiagnoseMsg : public PavoCBMessage {
public:
    StopChnDiagnoseMsg() : PavoCBMessage(PAVO_CMD_STOP_CHN_DIAGNOSE, PAVO_KIND_REQUEST) {}
    int32_t querySession = -1;
};

// Decoder peer.

class RegisterToCmsMsg : public PavoCBMessage {
public:
    RegisterToCmsMsg() : PavoCBMessage(PAVO_CMD_REGISTER_TO_CMS, PAVO_KIND_REQUEST) {}
    int32_t peerId = 0;
    char serverAddr[46] = {};
    int32_t serverPort = 0;
};

class SnvdCmsCloseMsg : public PavoPlainRecord<PAVO_CMD_SNVD_CMS_CLOSE> {};

class MatrixControlMsg : public PavoCBMessage {
public:
    MatrixControlMsg() : PavoCBMessage(PAVO_CMD_MATRIX_CONTROL, PAVO_KIND_NOTIFY) {}
    int32_t clientid = 0;
    char matrixId[32] = {};
    int32_t type = 0;
    int32_t tvIndex = 0;
    int32_t subTvIndex = 0;
    int32_t splitNum = 0;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    int32_t tvType = 0;
    std::vector<char> taskText; // terminated copy
    int32_t taskTextSize = 0;   // text length plus one
};

class MatrixPlaybackControlMsg : public PavoCBMessage {
public:
    MatrixPlaybackControlMsg() : PavoCBMessage(PAVO_CMD_MATRIX_PLAYBACK_CONTROL, PAVO_KIND_NOTIFY) {}
    float speed = 0;
    int32_t port = -1;
};

// People count.

class ReportPeopleCountMsg : public PavoCBMessage {
public:
    ReportPeopleCountMsg() : PavoCBMessage(PAVO_CMD_REPORT_PEOPLE_COUNT, PAVO_KIND_REQUEST) {}
    char beginTime[24] = {};
    char endTime[24] = {};
    char depCode[64] = {};
    char memo[512] = {};
    int32_t countIn = 0;
    int32_t countOut = 0;
};

struct PeopleCountEntry {
    std::string beginTime;
    std::string endTime;
    int32_t countIn = 0;
    int32_t countOut = 0;
    std::string memo;
    std::string depCode;
};

class GetPeopleCountMsg : public PavoCBMessage {
public:
    GetPeopleCountMsg() : PavoCBMessage(PAVO_CMD_GET_PEOPLE_COUNT, PAVO_KIND_REQUEST) {}
    char beginTime[24] = {};
    char endTime[24] = {};
    int32_t entryCount = 0;
    std::vector<PeopleCountEntry> entries;
};

} // namespace Pavo
