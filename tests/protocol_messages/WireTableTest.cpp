// Every operation of the catalogue's session, directory, live video, talk,
// matrix, record, video tag and PTZ groups: a request and an answer filled
// with values of their own are written with the keys and elements of their
// operation, in wire order (the key lists below are taken from the operation
// descriptions, not from the classes), read back by an independent splitter
// or TinyXML, and decoded through the factory into an object of the right
// class with equal fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CuWireCheck.h"
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CuCatalogue.h"
#include "protocol/messages/CFLCUCameraOperation.h"
#include "protocol/messages/CFLCUChangePassword.h"
#include "protocol/messages/CFLCUConnectToDMS.h"
#include "protocol/messages/CFLCUDeviceSet.h"
#include "protocol/messages/CFLCUGetDevDms.h"
#include "protocol/messages/CFLCUGetDeviceStreamType.h"
#include "protocol/messages/CFLCUGetDomainADSById.h"
#include "protocol/messages/CFLCUGetDomainInfo.h"
#include "protocol/messages/CFLCUGetFile.h"
#include "protocol/messages/CFLCUGetGroup.h"
#include "protocol/messages/CFLCUGetRecordStatus.h"
#include "protocol/messages/CFLCUGetServerList.h"
#include "protocol/messages/CFLCUGetUsergroup.h"
#include "protocol/messages/CFLCUHeartBeat.h"
#include "protocol/messages/CFLCUIscsiPlaybackByTime.h"
#include "protocol/messages/CFLCULoadCruise.h"
#include "protocol/messages/CFLCULogout.h"
#include "protocol/messages/CFLCUMatrixClose.h"
#include "protocol/messages/CFLCUMatrixControl.h"
#include "protocol/messages/CFLCUMatrixStart.h"
#include "protocol/messages/CFLCUMatrixStop.h"
#include "protocol/messages/CFLCUMessage.h"
#include "protocol/messages/CFLCUPoint.h"
#include "protocol/messages/CFLCUPtz.h"
#include "protocol/messages/CFLCUPtzArrange.h"
#include "protocol/messages/CFLCUPtzNotify.h"
#include "protocol/messages/CFLCUQueryDeviceSetting.h"
#include "protocol/messages/CFLCUQueryFile.h"
#include "protocol/messages/CFLCUQueryIscsiRecord.h"
#include "protocol/messages/CFLCUQueryPoint.h"
#include "protocol/messages/CFLCUQueryPointEx.h"
#include "protocol/messages/CFLCUQueryRecord.h"
#include "protocol/messages/CFLCUQueryRecordByAlarm.h"
#include "protocol/messages/CFLCUQueryVideoTag.h"
#include "protocol/messages/CFLCUQueryVideoTagType.h"
#include "protocol/messages/CFLCUSaveCruise.h"
#include "protocol/messages/CFLCUSaveVideoTag.h"
#include "protocol/messages/CFLCUSit.h"
#include "protocol/messages/CFLCUSnap.h"
#include "protocol/messages/CFLCUSnapBak.h"
#include "protocol/messages/CFLCUStartRecord.h"
#include "protocol/messages/CFLCUStartTalk.h"
#include "protocol/messages/CFLCUStopIscsiPlayBack.h"
#include "protocol/messages/CFLCUStopPlayBack.h"
#include "protocol/messages/CFLCUStopRecord.h"
#include "protocol/messages/CFLCUStopTalk.h"
#include "protocol/messages/CFLCUStopVideo.h"
#include "protocol/messages/CFLCUTimePlay.h"
#include "protocol/messages/CFLCUUploadMonitor.h"
#include "protocol/messages/CFLCUVideo.h"

using cutest::head;
using cutest::Keys;
using cutest::kv;
using cutest::Op;
using cutest::xml;

namespace {

const Keys kHolder = {"clientname", "level", "useless"};
const Keys kUseless = {"useless"};
const Keys kMedia = {"session", "prot", "url", "token"};

std::vector<Op> operations()
{
    return {
        // Session
        {42, "cuLogout", kv<CFLCULogoutRequest>(42, "cuLogout", {"id"}),
         xml<CFLCULogoutResponse>(42, "cuLogout", kUseless)},
        {43, "cuHeartbeat", kv<CFLCUHeartBeatRequest>(43, "cuHeartbeat", {"id", "expires"}),
         xml<CFLCUHeartBeatResponse>(43, "cuHeartbeat", {"unit", "time", "expires"})},
        {46, "cuChangePassword",
         kv<CFLCUChangePasswordRequest>(46, "cuChangePassword", {"unitId", "newpassword", "oldpassword"}),
         xml<CFLCUChangePasswordResponse>(46, "cuChangePassword", kUseless)},
        {47, "cuFunMessage",
         kv<CFLCUMessageRequest>(47, "cuFunMessage",
                                 {"code", "fromtype", "totype", "param1", "param2", "msg2", "msg1"}),
         xml<CFLCUMessageResponse>(47, "cuFunMessage", {"code", "msg1", "msg2"})},
        // Directory
        {44, "cuGetFile",
         kv<CFLCUGetFileRequest>(44, "cuGetFile", {"id", "type", "compresstype", "filename", "_orgCode"}),
         head<CFLCUGetFileResponse>(44, "cuGetFile", false)},
        {48, "cuGetUserGroups", kv<CFLCUGetUsergroupRequest>(48, "cuGetUserGroups", {"id"}), nullptr},
        {66, "cuConnectToDMS",
         kv<CFLCUConnectToDMSRequest>(66, "cuConnectToDMS", {"clientid", "extend", "clientname", "token"}),
         xml<CFLCUConnectToDMSResponse>(66, "cuConnectToDMS", {"session"})},
        {156, "cuGetServerList", kv<CFLCUGetServerListRequest>(156, "cuGetServerList", {"type"}),
         head<CFLCUGetServerListResponse>(156, "cuGetServerList", false)},
        {173, "cuGetGroup", kv<CFLCUGetGroupRequest>(173, "cuGetGroup", {"id", "type", "subType", "code", "reserved"}),
         head<CFLCUGetGroupResponse>(173, "cuGetGroup", false)},
        {174, "cuGetDevDms", kv<CFLCUGetDevDmsRequest>(174, "cuGetDevDms", {"id", "devid", "reserved"}),
         xml<CFLCUGetDevDmsResponse>(174, "cuGetDevDms", {"dmsId", "dmsAddr"})},
        {323, "cuGetDomainADSInfos", nullptr, head<CFLCUGetDomainInfoResponse>(323, "cuGetDomainADSInfos", false)},
        {324, "cuGetDomainADSAddress", kv<CFLCUGetDomainADSByIdRequest>(324, "cuGetDomainADSAddress", {"id", "type"}),
         head<CFLCUGetDomainADSByIdResponse>(324, "cuGetDomainADSAddress", false)},
        // Live video, talk, snapshots
        {45, "cuRequestVideo",
         kv<CFLCUVideoRequest>(45, "cuRequestVideo",
                               {"cameraid", "type", "mobile", "planId", "_trackID", "streamtype", "msg1"}),
         xml<CFLCUVideoResponse>(45, "cuRequestVideo",
                                 {"ip", "port", "rate", "type", "stum", "protocol", "stumport", "session", "token",
                                  "url", "model", "manufacturer", "username", "password", "trackID"})},
        {49, "cuUploadMonitorPlay", head<CFLCUUploadMonitorRequest>(49, "cuUploadMonitorPlay", true),
         xml<CFLCUUploadMonitorResponse>(49, "cuUploadMonitorPlay", kUseless)},
        {50, "cuStopVideo", kv<CFLCUStopVideoRequest>(50, "cuStopVideo", {"planId", "session"}),
         xml<CFLCUStopVideoResponse>(50, "cuStopVideo", kUseless)},
        {94, "cuSit",
         kv<CFLCUSitRequest>(94, "cuSit",
                             {"clientid", "pointX", "pointY", "pointZ", "channelno", "devid", "extend", "stepX",
                              "stepY", "cameraid", "sn"}),
         xml<CFLCUSitResponse>(94, "cuSit", kHolder)},
        {98, "cuStartTalk",
         kv<CFLCUStartTalkRequest>(
             98, "cuStartTalk", {"cameraid", "autiotype", "talkMode", "type", "audiobit", "auSampleRate", "channelno"}),
         xml<CFLCUStartTalkResponse>(98, "cuStartTalk",
                                     {"token", "autiotype", "session", "url", "audiobit", "auSampleRate"})},
        {99, "cuStopTalk", kv<CFLCUStopTalkRequest>(99, "cuStopTalk", {"cameraid", "session", "type", "channelno"}),
         xml<CFLCUStopTalkResponse>(99, "cuStopTalk", kUseless)},
        {353, "cuGetDeviceStreamType", kv<CFLCUGetDeviceStreamTypeRequest>(353, "cuGetDeviceStreamType", {"id"}),
         xml<CFLCUGetDeviceStreamTypeResponse>(353, "cuGetDeviceStreamType", {"streamtype"})},
        {1000, "cuSnapPic", kv<CFLCUSnapRequest>(1000, "cuSnapPic", {"id", "channelno"}),
         xml<CFLCUSnapResponse>(1000, "cuSnapPic", kHolder)},
        {1001, "cuSnapPicBak", head<CFLCUSnapBakRequest>(1001, "cuSnapPicBak", true),
         xml<CFLCUSnapBakResponse>(1001, "cuSnapPicBak", kUseless)},
        // Matrix
        {89, "cuStopMatrix", kv<CFLCUMatrixStopRequest>(89, "cuStopMatrix", {"clientid", "session", "matrixId"}),
         xml<CFLCUMatrixStopResponse>(89, "cuStopMatrix", kUseless)},
        {90, "cuStartMatrix", head<CFLCUMatrixStartRequest>(90, "cuStartMatrix", true),
         xml<CFLCUMatrixStartResponse>(90, "cuStartMatrix", {"session"})},
        {95, "cuCloseMatrix", kv<CFLCUMatrixCloseRequest>(95, "cuCloseMatrix", {"clientid", "output", "matrixId"}),
         nullptr},
        {147, "cuControlMatrix", head<CFLCUMatrixControlRequest>(147, "cuControlMatrix", true),
         xml<CFLCUMatrixControlResponse>(147, "cuControlMatrix", {"session"})},
        // Records and playback
        {51, "cuQueryRecord",
         kv<CFLCUQueryRecordRequest>(51, "cuQueryRecord",
                                     {"id", "begintime", "endtime", "cameraid", "source", "type", "_queryDiskPath",
                                      "cardinfo", "_subStream", "_beginIndex", "_endIndex", "_alarmId", "flag", "nvrId",
                                      "recordTypeList", "driveNo", "startCluster", "bHint", "bStreamType"}),
         head<CFLCUQueryRecordResponse>(51, "cuQueryRecord", false)},
        {53, "cuStopPlayBack", kv<CFLCUStopPlayBackRequest>(53, "cuStopPlayBack", {"session"}),
         xml<CFLCUStopPlayBackResponse>(53, "cuStopPlayBack", kUseless)},
        {84, "cuStartTimePlayback",
         kv<CFLCUTimePlayRequest>(
             84, "cuStartTimePlayback",
             {"id", "source", "cameraid", "endtime", "streamtype", "recordType", "begintime", "nvrId"}),
         xml<CFLCUTimePlayResponse>(84, "cuStartTimePlayback", kMedia)},
        {97, "cuQueryFile", kv<CFLCUQueryFileRequest>(97, "cuQueryFile", {"id"}),
         xml<CFLCUQueryFileResponse>(97, "cuQueryFile", {"lanUrl", "wanUrl"})},
        {114, "cuRecQueryByAlarm",
         kv<CFLCUQueryRecordByAlarmRequest>(114, "cuRecQueryByAlarm", {"id", "planId", "alarmTime"}),
         head<CFLCUQueryRecordByAlarmResponse>(114, "cuRecQueryByAlarm", false)},
        {157, "cuGetRecordStatus",
         kv<CFLCUGetRecordStatusRequest>(157, "cuGetRecordStatus", {"id", "channelno", "type", "data"}),
         xml<CFLCUGetRecordStatusResponse>(157, "cuGetRecordStatus", {"day"})},
        {340, "cuIssciTimePlayback",
         kv<CFLCUIscsiPlaybackByTimeRequest>(
             340, "cuIssciTimePlayback", {"id", "cameraid", "begintime", "endtime", "streamtype", "size", "diskid"}),
         xml<CFLCUIscsiPlaybackByTimeResponse>(340, "cuIssciTimePlayback", kMedia)},
        {342, "cuQueryIscsiRecord",
         kv<CFLCUQueryIscsiRecordRequest>(342, "cuQueryIscsiRecord",
                                          {"id", "channelno", "begintime", "endtime", "streamtype"}),
         head<CFLCUQueryIscsiRecordResponse>(342, "cuQueryIscsiRecord", false)},
        {348, "cuStopIscsiPlayback",
         kv<CFLCUStopIscsiPlayBackRequest>(348, "cuStopIscsiPlayback", {"session", "useless"}),
         xml<CFLCUStopIscsiPlayBackResponse>(348, "cuStopIscsiPlayback", kUseless)},
        {1002, "cuStartRecord",
         kv<CFLCUStartRecordRequest>(1002, "cuStartRecord", {"channelno", "devid", "streamtype"}),
         xml<CFLCUStartRecordResponse>(1002, "cuStartRecord", {"id"})},
        {1003, "cuStopRecord", kv<CFLCUStopRecordRequest>(1003, "cuStopRecord", {"channelno", "devid"}),
         xml<CFLCUStopRecordResponse>(1003, "cuStopRecord", {"id"})},
        // Video tags
        {138, "cuSaveVideoTag",
         kv<CFLCUSaveVideoTagRequest>(138, "cuSaveVideoTag",
                                      {"type", "id", "department", "devid", "cameraid", "tagTypeId", "source",
                                       "recordType", "videoTime", "createTime", "userId", "modifyTime", "modifyUser",
                                       "subject", "content", "comment1", "comment2", "comment3"}),
         xml<CFLCUSaveVideoTagResponse>(138, "cuSaveVideoTag", {"result", "id", "type"})},
        {139, "cuQueryVideoTag",
         kv<CFLCUQueryVideoTagRequest>(139, "cuQueryVideoTag",
                                       {"type", "department", "devid", "cameraid", "tagTypeId", "source", "recordType",
                                        "begintime", "endtime", "begintime2", "endtime2", "userId", "keywords"}),
         head<CFLCUQueryVideoTagResponse>(139, "cuQueryVideoTag", false)},
        {140, "cuQueryVideoTagType", head<CFLCUQueryVideoTagTypeRequest>(140, "cuQueryVideoTagType", true),
         head<CFLCUQueryVideoTagTypeResponse>(140, "cuQueryVideoTagType", false)},
        // PTZ and camera settings
        {65, "cuPtz",
         kv<CFLCUPtzRequest>(65, "cuPtz",
                             {"direct", "stepX", "stepY", "clientid", "channelno", "id", "extend", "stop", "sn"}),
         xml<CFLCUPtzResponse>(65, "cuPtz", kHolder)},
        {74, "cuQueryPoint",
         kv<CFLCUQueryPointRequest>(74, "cuQueryPoint", {"clientid", "channelno", "cameraid", "devid"}), nullptr},
        {75, "cuCameraOperation",
         kv<CFLCUCameraOperationRequest>(
             75, "cuCameraOperation",
             {"clientid", "operation", "id", "cameraid", "channelno", "type", "step", "extend", "stop", "sn"}),
         xml<CFLCUCameraOperationResponse>(75, "cuCameraOperation", kHolder)},
        {76, "cuLoadCruise",
         kv<CFLCULoadCruiseRequest>(76, "cuLoadCruise", {"clientid", "channelno", "devid", "cameraid", "CruiseId"}),
         nullptr},
        {77, "cuSaveCruise",
         kv<CFLCUSaveCruiseRequest>(77, "cuSaveCruise",
                                    {"clientid", "channelno", "devid", "xml", "cameraid", "CruiseId", "isCruiseEmpty"}),
         xml<CFLCUSaveCruiseResponse>(77, "cuSaveCruise", kUseless)},
        {78, "cuPrePoint",
         kv<CFLCUPointRequest>(
             78, "cuPrePoint",
             {"channelno", "type", "point", "clientid", "devid", "extend", "filename", "begintime", "endtime", "sn"}),
         xml<CFLCUPointResponse>(78, "cuPrePoint", kHolder)},
        {80, "cuDevSet",
         kv<CFLCUDeviceSetRequest>(
             80, "cuDevSet",
             {"clientid", "channelno", "extend", "stream", "size", "quality", "rate", "cameraid", "devid"}),
         xml<CFLCUDeviceSetResponse>(80, "cuDevSet", kHolder)},
        {81, "cuQueryDevSetting",
         kv<CFLCUQueryDeviceSettingRequest>(81, "cuQueryDevSetting",
                                            {"clientid", "channelno", "extend", "cameraid", "devid"}),
         xml<CFLCUQueryDeviceSettingResponse>(81, "cuQueryDevSetting", {"rate", "quality", "size", "stream"})},
        {106, "cuPtzArrange",
         kv<CFLCUPtzArrangeRequest>(
             106, "cuPtzArrange",
             {"clientid", "channelno", "command", "timelen", "extend", "level", "id", "sn", "clientname"}),
         xml<CFLCUPtzArrangeResponse>(106, "cuPtzArrange", {"level", "clientname", "isLocked"})},
        {107, "cuPtzNotify",
         kv<CFLCUPtzNotifyRequest>(107, "cuPtzNotify", {"msgtype", "level", "channelno", "id", "clientname"}),
         xml<CFLCUPtzNotifyResponse>(107, "cuPtzNotify", kUseless)},
        {2262, "cuQueryPointEx",
         kv<CFLCUQueryPointExRequest>(2262, "cuQueryPointEx", {"clientid", "channelno", "cameraid", "devid"}), nullptr},
    };
}

} // namespace

TEST(CuWireTable, EveryOperationWritesItsKeysAndDecodesToEqualFields)
{
    for (const Op& op : operations()) {
        SCOPED_TRACE(op.name);
        char name[32];
        CFLMessageRequest* probe = CFLCreateRequest(op.code);
        ASSERT_TRUE(probe);
        probe->getOperationName(name, sizeof name);
        EXPECT_STREQ(op.name, name);
        delete probe;
        if (op.request)
            op.request();
        if (op.response)
            op.response();
    }
}

TEST(CuWireTable, CloseMatrixAnswerIsReadByTheStopMatrixAnswerClass)
{
    CFLMessageResponse* r = CFLCreateResponse(95);
    ASSERT_TRUE(r);
    EXPECT_TRUE(dynamic_cast<CFLCUMatrixStopResponse*>(r));
    EXPECT_EQ(89u, r->operation());
    delete r;
    CFLCUMatrixCloseResponse own;
    EXPECT_EQ(95u, own.operation());
    CFLMessageResponse* pre = CFLCreateResponse(79);
    ASSERT_TRUE(pre);
    EXPECT_TRUE(dynamic_cast<CFLCUPointResponse*>(pre));
    EXPECT_EQ(78u, pre->operation());
    delete pre;
}
