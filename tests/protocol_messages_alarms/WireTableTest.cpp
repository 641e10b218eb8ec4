// Every operation of the people-count, alarm, alarm configuration, area,
// intelligent-video, device status, stored data, door and video-diagnosis
// groups: key=value requests and XML answers with values of their own are
// written with their keys in wire order and decoded through the factory into
// an equal object of the same class; header-only classes come back as
// themselves. Then the whole index of client-unit operations is walked
// through the operation table: each decodes into its own class.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <typeinfo>

#include "../protocol_messages/CuWireCheck.h"
#include "protocol/CFLGenericRequest.h"
#include "protocol/CFLGenericResponse.h"
#include "protocol/CFLOperationTable.h"
#include "protocol/messages/CFLCUAlarm.h"
#include "protocol/messages/CFLCUAlarmTypeQuery.h"
#include "protocol/messages/CFLCUAlarmUpdate.h"
#include "protocol/messages/CFLCUCancelGrant.h"
#include "protocol/messages/CFLCUControlOut.h"
#include "protocol/messages/CFLCUDatetimeTemplateQuery.h"
#include "protocol/messages/CFLCUDelDoorAuth.h"
#include "protocol/messages/CFLCUDeleteAreaInfo.h"
#include "protocol/messages/CFLCUDeviceGrant.h"
#include "protocol/messages/CFLCUDeviceStatus.h"
#include "protocol/messages/CFLCUDeviceStatusVolume.h"
#include "protocol/messages/CFLCUDoorProgram.h"
#include "protocol/messages/CFLCUDownLoadPicFile.h"
#include "protocol/messages/CFLCUEnvQuery.h"
#include "protocol/messages/CFLCUEnvReport.h"
#include "protocol/messages/CFLCUGetAreaInfo.h"
#include "protocol/messages/CFLCUGetAreaPoints.h"
#include "protocol/messages/CFLCUGetBusInfo.h"
#include "protocol/messages/CFLCUGetDeviceArea.h"
#include "protocol/messages/CFLCUGetDeviceInfo.h"
#include "protocol/messages/CFLCUGetDeviceStatus.h"
#include "protocol/messages/CFLCUGetDoorAuth.h"
#include "protocol/messages/CFLCUGetIVSRule.h"
#include "protocol/messages/CFLCUGetPicInfo.h"
#include "protocol/messages/CFLCULoadData.h"
#include "protocol/messages/CFLCUModifyDevAreaRelation.h"
#include "protocol/messages/CFLCUModifyPathPlan.h"
#include "protocol/messages/CFLCUOSDAlarm.h"
#include "protocol/messages/CFLCUOperateLog.h"
#include "protocol/messages/CFLCUQueryACCState.h"
#include "protocol/messages/CFLCUQueryAlarm.h"
#include "protocol/messages/CFLCUQueryAlarmCount.h"
#include "protocol/messages/CFLCUQueryAlarmEx.h"
#include "protocol/messages/CFLCUQueryCarInfo.h"
#include "protocol/messages/CFLCUQueryDiagnosisCount.h"
#include "protocol/messages/CFLCUQueryDiagnosisId.h"
#include "protocol/messages/CFLCUQueryDiagnosisInfo.h"
#include "protocol/messages/CFLCUQueryDoorCamera.h"
#include "protocol/messages/CFLCUQueryPersonCount.h"
#include "protocol/messages/CFLCUQueryPersons.h"
#include "protocol/messages/CFLCURealVideoDiagnosisAlarm.h"
#include "protocol/messages/CFLCUSaveAreaInfo.h"
#include "protocol/messages/CFLCUSaveCarInfo.h"
#include "protocol/messages/CFLCUSaveConfig.h"
#include "protocol/messages/CFLCUSaveData.h"
#include "protocol/messages/CFLCUSaveDevAreaRelation.h"
#include "protocol/messages/CFLCUSetAlarmHost.h"
#include "protocol/messages/CFLCUSetDoorAuth.h"
#include "protocol/messages/CFLCUSetElectricNet.h"
#include "protocol/messages/CFLCUStartQueryPersonCount.h"
#include "protocol/messages/CFLCUStopQueryDiagnosisInfo.h"
#include "protocol/messages/CFLCUStopQueryPersonCount.h"
#include "protocol/messages/CFLCUSystemAlarm.h"
#include "protocol/messages/CFLGetIvsAlarmPic.h"
#include "protocol/messages/CFLIvsAlarm.h"
#include "protocol/messages/CFLIvsAlarmPic.h"

using cutest::head;
using cutest::Keys;
using cutest::kv;
using cutest::Op;
using cutest::xml;

namespace {

const Keys kUseless = {"useless"};
const Keys kQueryAlarm = {"userId",  "devid", "channelno",        "startTime", "endtime", "alarmLevel", "source",
                          "devtype", "type",  "channelAlarmType", "planname",  "firstNo", "count",      "handle"};

std::vector<Op> operations()
{
    Keys ex = kQueryAlarm;
    ex.insert(ex.end(), {"handle_user", "handle_date", "handle_message"});
    return {
        // People count
        {329, "cuStartQPersonCount",
         kv<CFLCUStartQueryPersonCountRequest>(329, "cuStartQPersonCount",
                                               {"id", "channelno", "startTime", "endtime", "granularity"}),
         xml<CFLCUStartQueryPersonCountResponse>(329, "cuStartQPersonCount", {"count", "querySession"})},
        {330, "cuQPersonCount",
         kv<CFLCUQueryPersonCountRequest>(330, "cuQPersonCount", {"id", "querySession", "beginNum", "count"}),
         head<CFLCUQueryPersonCountResponse>(330, "cuQPersonCount", false)},
        {331, "cuStopQPersonCount",
         kv<CFLCUStopQueryPersonCountRequest>(331, "cuStopQPersonCount", {"id", "querySession"}),
         xml<CFLCUStopQueryPersonCountResponse>(331, "cuStopQPersonCount", kUseless)},
        // Alarms
        {62, "cuAlarm",
         kv<CFLCUAlarmRequest>(62, "cuAlarm",
                               {"type", "status", "channelno", "alarmLevel", "alarmTime", "devtype", "id", "gpsType",
                                "picPath", "lastTime", "message"}),
         xml<CFLCUAlarmResponse>(62, "cuAlarm", kUseless)},
        {108, "cuAlarmUpdate",
         kv<CFLCUAlarmUpdateRequest>(108, "cuAlarmUpdate",
                                     {"channelno", "devid", "type", "status", "alarmLevel", "alarmTime", "userId",
                                      "username", "confirmTime", "alarmNewLevel", "alarmId", "message"}),
         xml<CFLCUAlarmUpdateResponse>(108, "cuAlarmUpdate", kUseless)},
        {109, "cuQueryAlarm", kv<CFLCUQueryAlarmRequest>(109, "cuQueryAlarm", kQueryAlarm),
         head<CFLCUQueryAlarmResponse>(109, "cuQueryAlarm", false)},
        {145, "cuSystemAlarm",
         kv<CFLCUSystemAlarmRequest>(145, "cuSystemAlarm",
                                     {"id", "type", "status", "subType", "alarmLevel", "alarmTime", "message"}),
         xml<CFLCUSystemAlarmResponse>(145, "cuSystemAlarm", kUseless)},
        {171, "cuQueryAlarmCount", nullptr, nullptr},
        {1005, "cuOsdAlarm", kv<CFLCUOSDAlarmRequest>(1005, "cuOsdAlarm", {"channelno", "id", "message"}),
         xml<CFLCUOSDAlarmResponse>(1005, "cuOsdAlarm", kUseless)},
        {2192, "cuQueryAlarmEx", kv<CFLCUQueryAlarmExRequest>(2192, "cuQueryAlarmEx", ex),
         head<CFLCUQueryAlarmExResponse>(2192, "cuQueryAlarmEx", false)},
        // Alarm configuration
        {115, "cuControlOut",
         kv<CFLCUControlOutRequest>(115, "cuControlOut", {"id", "channelno", "clientid", "command", "type"}),
         xml<CFLCUControlOutResponse>(115, "cuControlOut", {"clientname", "level", "useless"})},
        {134, "cuSetAlarmHost", nullptr, xml<CFLCUSetAlarmHostResponse>(134, "cuSetAlarmHost", kUseless)},
        {168, "alarmTypeQuery", nullptr, nullptr},
        {169, "datetimeTempQuery", kv<CFLCUDatetimeTemplateQueryRequest>(169, "datetimeTempQuery", {"id"}), nullptr},
        {2210, "cuSetElectricNet", nullptr, xml<CFLCUSetElectricNetResponse>(2210, "cuSetElectricNet", kUseless)},
        {2227, "cuQueryACCState", nullptr, nullptr},
        // Areas, routes, buses, pictures
        {1007, "cuModifyPathPlan", nullptr, xml<CFLCUModifyPathPlanResponse>(1007, "cuModifyPathPlan", kUseless)},
        {1010, "cuLoadAreaInfo", kv<CFLCUGetAreaInfoRequest>(1010, "cuLoadAreaInfo", {"AreaReqType", "type"}),
         head<CFLCUGetAreaInfoResponse>(1010, "cuLoadAreaInfo", false)},
        {1011, "cuSaveAreaInfo", head<CFLCUSaveAreaInfoRequest>(1011, "cuSaveAreaInfo", true),
         xml<CFLCUSaveAreaInfoResponse>(1011, "cuSaveAreaInfo", {"id"})},
        {1012, "cuDeleteAreaInfo", kv<CFLCUDeleteAreaInfoRequest>(1012, "cuDeleteAreaInfo", {"id"}),
         xml<CFLCUDeleteAreaInfoResponse>(1012, "cuDeleteAreaInfo", {"useless", "id"})},
        {1013, "cuGetDeviceAreaRelation", nullptr,
         head<CFLCUGetDeviceAreaResponse>(1013, "cuGetDeviceAreaRelation", false)},
        {1014, "cuSaveDeviceAreaRelation",
         head<CFLCUSaveDevAreaRelationRequest>(1014, "cuSaveDeviceAreaRelation", true),
         xml<CFLCUSaveDevAreaRelationResponse>(1014, "cuSaveDeviceAreaRelation", kUseless)},
        {1015, "cuModifyDevAreaInfos", head<CFLCUModifyDevAreaRelationRequest>(1015, "cuModifyDevAreaInfos", true),
         xml<CFLCUModifyDevAreaRelationResponse>(1015, "cuModifyDevAreaInfos", kUseless)},
        {1016, "cuGetAreaPoints", kv<CFLCUGetAreaPointsRequest>(1016, "cuGetAreaPoints", {"id"}),
         head<CFLCUGetAreaPointsResponse>(1016, "cuGetAreaPoints", false)},
        {1020, "cuGetBusInfo", kv<CFLCUGetBusInfoRequest>(1020, "cuGetBusInfo", {"type", "devid"}),
         head<CFLCUGetBusInfoResponse>(1020, "cuGetBusInfo", false)},
        {1022, "cuGetPicInfo",
         kv<CFLCUGetPicInfoRequest>(1022, "cuGetPicInfo", {"id", "channelno", "begintime", "endtime"}),
         head<CFLCUGetPicInfoResponse>(1022, "cuGetPicInfo", false)},
        {1023, "cuDownLoadPicFile",
         kv<CFLCUDownLoadPicFileRequest>(1023, "cuDownLoadPicFile",
                                         {"downLoadType", "id", "filePath", "channelno", "size", "time", "driveNo",
                                          "startCluster", "recordFileType", "importantRecid", "hint"}),
         head<CFLCUDownLoadPicFileResponse>(1023, "cuDownLoadPicFile", false)},
        // Intelligent video and environment
        {132, "cuEnvReport",
         kv<CFLCUEnvReportRequest>(132, "cuEnvReport",
                                   {"id", "devtype", "subType", "dataType", "length", "time", "message"}),
         xml<CFLCUEnvReportResponse>(132, "cuEnvReport", kUseless)},
        {133, "cuEnvQuery",
         kv<CFLCUEnvQueryRequest>(133, "cuEnvQuery", {"userId", "id", "devtype", "subType", "startTime", "endtime"}),
         nullptr},
        {148, "cuGetIVSRule",
         kv<CFLCUGetIVSRuleRequest>(148, "cuGetIVSRule", {"id", "channelnum", "clientid", "ruleName"}),
         head<CFLCUGetIVSRuleResponse>(148, "cuGetIVSRule", false)},
        {149, "cuIVSAlarm", head<CFLIvsAlarmRequest>(149, "cuIVSAlarm", true),
         head<CFLIvsAlarmResponse>(149, "cuIVSAlarm", false)},
        {151, "cuIVSAlarmPic", head<CFLIvsAlarmPicRequest>(151, "cuIVSAlarmPic", true),
         head<CFLIvsAlarmPicResponse>(151, "cuIVSAlarmPic", false)},
        {152, "cuGetIVSAlarmPic", kv<CFLGetIvsAlarmPicRequest>(152, "cuGetIVSAlarmPic", {"DeviceID", "url"}),
         head<CFLGetIvsAlarmPicResponse>(152, "cuGetIVSAlarmPic", false)},
        // Device status and grants
        {63, "cuGetDeviceStatus", kv<CFLCUGetDeviceStatusRequest>(63, "cuGetDeviceStatus", {"type", "id"}),
         xml<CFLCUGetDeviceStatusResponse>(63, "cuGetDeviceStatus", {"status"})},
        {64, "cuDeviceStatus", kv<CFLCUDeviceStatusRequest>(64, "cuDeviceStatus", {"status", "id"}),
         xml<CFLCUDeviceStatusResponse>(64, "cuDeviceStatus", kUseless)},
        {67, "cuDeviceGrant", nullptr,
         xml<CFLCUDeviceGrantResponse>(
             67, "cuDeviceGrant",
             {"session", "port", "token", "ip", "devip", "devport", "ip1", "port1", "ip3", "port3", "ip4", "port4"})},
        {88, "cuCancelGrant", kv<CFLCUCancelGrantRequest>(88, "cuCancelGrant", {"session"}),
         xml<CFLCUCancelGrantResponse>(88, "cuCancelGrant", kUseless)},
        {1009, "cuDeviceStatusVolume", head<CFLCUDeviceStatusVolumeRequest>(1009, "cuDeviceStatusVolume", true),
         xml<CFLCUDeviceStatusVolumeResponse>(1009, "cuDeviceStatusVolume", kUseless)},
        {1025, "cuGetDeviceInfo", kv<CFLCUGetDeviceInfoRequest>(1025, "cuGetDeviceInfo", {"id"}),
         head<CFLCUGetDeviceInfoResponse>(1025, "cuGetDeviceInfo", false)},
        // Stored data
        {86, "cuSaveData", head<CFLCUSaveDataRequest>(86, "cuSaveData", true),
         xml<CFLCUSaveDataResponse>(86, "cuSaveData", kUseless)},
        {87, "cuLoadData", kv<CFLCULoadDataRequest>(87, "cuLoadData", {"clientid", "filename"}),
         head<CFLCULoadDataResponse>(87, "cuLoadData", false)},
        {333, "cuOperateLog",
         kv<CFLCUOperateLogRequest>(333, "cuOperateLog", {"userId", "type", "channelno", "cameraid", "message"}),
         xml<CFLCUOperateLogResponse>(333, "cuOperateLog", kUseless)},
        {1004, "cuSaveConfig", kv<CFLCUSaveConfigRequest>(1004, "cuSaveConfig", {"id", "config"}),
         xml<CFLCUSaveConfigResponse>(1004, "cuSaveConfig", kUseless)},
        // Doors, persons, vehicles
        {135, "cuDoorProgram", nullptr, xml<CFLCUDoorProgramResponse>(135, "cuDoorProgram", kUseless)},
        {155, "cuQueryRersons", kv<CFLCUQueryPersonsRequest>(155, "cuQueryRersons", {"channelno", "devid"}),
         xml<CFLCUQueryPersonsResponse>(155, "cuQueryRersons", {"devid", "channelno", "duenum", "currentnum"})},
        {160, "cuQueryDoorCamera", kv<CFLCUQueryDoorCameraRequest>(160, "cuQueryDoorCamera", {"cameraid"}),
         xml<CFLCUQueryDoorCameraResponse>(160, "cuQueryDoorCamera", {"cameraid"})},
        {161, "cuQueryCarInfo", kv<CFLCUQueryCarInfoRequest>(161, "cuQueryCarInfo", {"cameraid"}),
         xml<CFLCUQueryCarInfoResponse>(161, "cuQueryCarInfo",
                                        {"name", "gender", "department", "mobile", "phone", "remark", "url",
                                         "identification", "addr", "position"})},
        {162, "cuSaveCarInfo", nullptr, xml<CFLCUSaveCarInfoResponse>(162, "cuSaveCarInfo", kUseless)},
        {164, "cuSetDoorAuth",
         kv<CFLCUSetDoorAuthRequest>(164, "cuSetDoorAuth", {"doorID", "cardID", "tgID", "status"}),
         xml<CFLCUSetDoorAuthResponse>(164, "cuSetDoorAuth", kUseless)},
        {165, "cuGetDoorAuth", kv<CFLCUGetDoorAuthRequest>(165, "cuGetDoorAuth", {"doorID", "cardID"}), nullptr},
        {166, "cuDelDoorAuth", kv<CFLCUDelDoorAuthRequest>(166, "cuDelDoorAuth", {"doorID", "cardID"}),
         xml<CFLCUDelDoorAuthResponse>(166, "cuDelDoorAuth", kUseless)},
        // Video diagnosis
        {325, "cuQueryDiagId", kv<CFLCUQueryDiagnosisIdRequest>(325, "cuQueryDiagId", {"id"}),
         head<CFLCUQueryDiagnosisIdResponse>(325, "cuQueryDiagId", false)},
        {326, "cuQueryDiagCount",
         kv<CFLCUQueryDiagnosisCountRequest>(
             326, "cuQueryDiagCount",
             {"id", "diagnosisId", "diagDeviceId", "startTime", "endtime", "channelno", "diagType"}),
         head<CFLCUQueryDiagnosisCountResponse>(326, "cuQueryDiagCount", false)},
        {327, "cuQueryDiagInfo",
         kv<CFLCUQueryDiagnosisInfoRequest>(327, "cuQueryDiagInfo", {"id", "count", "beginNum", "diagType"}),
         head<CFLCUQueryDiagnosisInfoResponse>(327, "cuQueryDiagInfo", false)},
        {328, "cuStopQueryDiagInfo", kv<CFLCUStopQueryDiagnosisInfoRequest>(328, "cuStopQueryDiagInfo", {"id"}),
         xml<CFLCUStopQueryDiagnosisInfoResponse>(328, "cuStopQueryDiagInfo", kUseless)},
        {332, "cuRealVideoDiagAlarm", head<CFLCURealVideoDiagnosisAlarmRequest>(332, "cuRealVideoDiagAlarm", true),
         xml<CFLCURealVideoDiagnosisAlarmResponse>(332, "cuRealVideoDiagAlarm", kUseless)},
    };
}

// The index of client-unit operations, by group.
const uint32_t kIndex[] = {
    41,   42,   43,   46,   47,                                             // session
    44,   48,   66,   156,  173,  174,  323,  324,                          // directory
    45,   49,   50,   94,   98,   99,   353,  1000, 1001,                   // live video
    89,   90,   95,   147,                                                  // matrix
    51,   52,   53,   84,   97,   114,  157,  340,  342,  348,  1002, 1003, // records
    138,  139,  140,                                                        // video tags
    65,   74,   75,   76,   77,   78,   79,   80,   81,   106,  107,  2262, // PTZ
    329,  330,  331,                                                        // people count
    62,   108,  109,  145,  171,  1005, 2192,                               // alarms
    115,  134,  168,  169,  2210, 2227,                                     // alarm configuration
    1007, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1020, 1022, 1023,       // areas
    132,  133,  148,  149,  151,  152,                                      // intelligent video
    63,   64,   67,   88,   1009, 1025,                                     // device status
    86,   87,   333,  1004,                                                 // stored data
    135,  155,  160,  161,  162,  164,  165,  166,                          // doors
    325,  326,  327,  328,  332,                                            // video diagnosis
};

// The bytes of a fresh object that the factory makes for the operation.
std::string freshBytes(uint32_t code, bool request)
{
    CFLMessage* m = request ? (CFLMessage*)CFLCreateRequest(code) : (CFLMessage*)CFLCreateResponse(code);
    if (!m)
        return std::string();
    m->addRef();
    if (request) {
        std::string uri = std::string("http://127.0.0.1:9000/") + CFLOperationNameOf(code);
        m->http().setUri(uri.c_str());
        static_cast<CFLMessageRequest*>(m)->setServer("127.0.0.1", 9000);
    }
    std::string w = m->encode() == 0 ? cutest::wire(*m) : std::string();
    m->release();
    return w;
}

} // namespace

TEST(CuWireTable2, EveryOperationWritesItsKeysAndDecodesToEqualFields)
{
    for (const Op& op : operations()) {
        SCOPED_TRACE(op.name);
        EXPECT_STREQ(op.name, CFLOperationNameOf(op.code));
        if (op.request)
            op.request();
        if (op.response)
            op.response();
    }
}

TEST(CuWireTable2, EveryIndexedOperationDecodesIntoItsOwnClass)
{
    ASSERT_EQ(109u, sizeof kIndex / sizeof kIndex[0]);
    std::set<uint32_t> index(std::begin(kIndex), std::end(kIndex));
    ASSERT_EQ(109u, index.size());
    int count = 0;
    const CFLOperationEntry* table = CFLGetOperationTable(count);
    size_t walked = 0;
    std::set<std::string> requestClasses;
    for (int i = 1; i < count; ++i) {
        uint32_t code = table[i].code;
        if (!index.count(code))
            continue;
        ++walked;
        SCOPED_TRACE(table[i].name);
        for (bool request : {true, false}) {
            // "prePoint" is answered here only; its request belongs to the server-to-server catalogue.
            if (code == 79 && request)
                continue;
            std::string bytes = freshBytes(code, request);
            ASSERT_FALSE(bytes.empty()) << (request ? "request" : "answer") << " not written";
            // The answers of "prePoint" and "cuCloseMatrix" are objects of the "cuPrePoint" and "cuStopMatrix" answer classes.
            const char* own = request      ? table[i].name
                              : code == 79 ? "cuPrePoint"
                              : code == 95 ? "cuStopMatrix"
                                           : table[i].name;
            EXPECT_NE(std::string::npos, bytes.find(std::string("operation=") + own + "&"));
            int rc = 0;
            CFLMessage* m = cutest::receive(bytes, rc);
            ASSERT_TRUE(m) << (request ? "request" : "answer") << " not decoded";
            EXPECT_GE(rc, 0);
            EXPECT_EQ(request ? 1 : 2, m->messageType());
            EXPECT_FALSE(dynamic_cast<CFLGenericRequest*>(m)) << "generic request";
            EXPECT_FALSE(dynamic_cast<CFLGenericResponse*>(m)) << "generic answer";
            std::string cls = typeid(*m).name();
            EXPECT_NE(std::string::npos, cls.find(request ? "Request" : "Response")) << cls;
            if (request) {
                EXPECT_TRUE(requestClasses.insert(cls).second) << cls << " serves two operations";
            }
            m->release();
        }
    }
    EXPECT_EQ(index.size(), walked);
}
