// The device management server client's requests against a scripted server:
// for each command of the request tables, the operation, request line and
// body it sends (written out by hand below), whether it waits for an answer,
// and the requests it refuses before sending anything.
#include <functional>
#include <map>
#include <string>

#include "DmsFixture.h"
#include "protocol/CFLJsonBody.h"
#include "sdk/Module/DMSClientRoute.h"
#include "sdk/Module/SetMsgByKey.h"
#include "sdk/Src/PavoRet.h"

using namespace cmstest;
using namespace Pavo;

namespace {

// Request lines: no server address, the server's, and none at all (a body sent apart).
const int kNoLine = 0, kLine = 1, kBare = 2;

struct Case {
    const char* what;
    int cmd;
    std::function<void(PavoCBMessage*)> fill;
    const char* operation;
    int line;         // kLine: the request line names the server; kBare: no address at all
    std::string body; // the body, or the JSON text it unpacks to when json
    bool parked = true;
    bool json = false;
};

template <class R>
std::function<void(PavoCBMessage*)> Fill(std::function<void(R&)> f)
{
    return [f](PavoCBMessage* r) { f(*dynamic_cast<R*>(r)); };
}

std::string Xml(const std::string& root, const std::string& children)
{
    return "<?xml version=\"1.0\"?>\n<" + root + ">\n" + children + "</" + root + ">\n";
}

std::string E(const std::string& name, const std::string& text)
{
    return "\t<" + name + ">" + text + "</" + name + ">\n";
}

class DmsRequestTest : public DmsFixture {
protected:
    bool Scripted(const Request& r, int&, std::string& body, std::string& type) override
    {
        body = "<body><useless></useless></body>";
        if (r.operation == "cuStartQPersonCount")
            body = "<body><count>2</count><querySession>7</querySession></body>";
        if (r.operation == "cuQPersonCount")
            body = "<PersonInfo count=\"1\"><Person channel=\"1\" ruleName=\"Door\" startTime=\"1\" endTime=\"2\" "
                   "enteredSubTotal=\"3\" exitedSubtotal=\"4\" avgInside=\"5\" maxInside=\"6\"/></PersonInfo>";
        if (r.operation == "generalJsonForDMS") {
            body = "{}";
            type = "application/json";
        }
        // The answers with key=value bodies of their own.
        const std::map<std::string, std::string> kv = {
            {"CU_DetectFace", "count=4&data=data"},
            {"CU_DoFindFace", "count=4&data=data"},
            {"CU_DoFindIvsfAlarm", "count=4&data=data"},
            {"CU_GetIvsfAlarmPic", "count=4&data=data"},
            {"CU_StartFindFace", "_querySequence=1&_totalCount=2"},
            {"CU_StartFindIvsfAlarm", "_querySequence=1&_totalCount=2"},
            {"CU_GetDevBurnerInfo", "count=0"},
            {"CU_GetDevBurnerCDState", "_burnerId=1"},
        };
        auto found = kv.find(r.operation);
        if (found != kv.end()) {
            body = found->second;
            type = "application/octet-stream";
        }
        if (r.operation == "CU_GetEncodePlan")
            body = "<body><_encodeType>H264</_encodeType><_bitRate>1</_bitRate><EncodeTypes/></body>";
        return true;
    }
    // Sends the case's request; what the server saw.
    void Run(const Case& c)
    {
        SCOPED_TRACE(c.what);
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(c.cmd);
        ASSERT_NE(nullptr, msg->GetInnerMsg());
        msg->GetInnerMsg()->nSequence = entity->GetSequence();
        c.fill(msg->GetInnerMsg());
        DMSClientRoute route;
        ASSERT_TRUE(route.Of(msg->GetInnerMsg()));
        qbx::DStr::strcpy_x(route.serverId, route.serverIdSize, "dms-t");
        Request seen;
        ASSERT_TRUE(Sent(msg, c.operation, seen));
        const std::string line = c.line == kBare   ? "POST  HTTP/1.1\r\n"
                                 : c.line == kLine ? "POST http://127.0.0.1:" + std::to_string(peer.Port()) + "/" +
                                                         c.operation + " HTTP/1.1\r\n"
                                                   : "POST http://:0/" + std::string(c.operation) + " HTTP/1.1\r\n";
        EXPECT_EQ(0u, seen.head.find(line)) << seen.head;
        EXPECT_NE(std::string::npos, seen.head.find("operation=" + std::string(c.operation) + "&")) << seen.head;
        EXPECT_EQ(77u, seen.session);
        if (c.json) {
            qbx::Json::Value sent, want;
            ASSERT_EQ(0, CFLUnpackJsonBody(sent, seen.body.data(), seen.body.size(), 0, 0, 0)) << seen.body;
            ASSERT_EQ(0, CFLUnpackJsonBody(want, c.body.data(), c.body.size(), 0, 0, 0)) << c.body;
            EXPECT_EQ(want, sent) << seen.body;
        } else {
            EXPECT_EQ(c.body, seen.body);
        }
        Seen answer;
        EXPECT_EQ(c.parked, Answered(msg, answer, c.parked ? 10000 : 300));
        if (c.parked) {
            EXPECT_EQ(0, answer.result);
        }
    }
};

// A module that is never started: the waiting map alone.
class IdleModule : public PavoModule {
public:
    IdleModule() : PavoModule(PAVO_MDL_CMS, nullptr) {}

protected:
    ~IdleModule() override { Stop(); }
    int DealWithOneRequest(PavoMessage*) override { return 0; }
    int DealWithOneResponse(PavoMessage*) override { return 0; }
    int DealWithOneNotify(PavoMessage*) override { return 0; }
    int DealWithSendJson(PavoMessage*) override { return -1; }
};

} // namespace

// A parked request holds one reference: the same message twice keeps one, a
// new one under the key lets the old go, and no message empties the entry.
TEST(SetMsgByKey, TheKeysEntryHoldsOneReferenceToItsMessage)
{
    qbx::DRef<IdleModule> module = qbx::DRef<IdleModule>::adopt(new IdleModule);
    PavoMessagePtr first = PavoMessage::Create(7);
    PavoMessagePtr second = PavoMessage::Create(7);
    EXPECT_EQ(-1, SetMsgByKey(5, nullptr, first.get()));
    EXPECT_EQ(0, SetMsgByKey(5, module.get(), first.get()));
    EXPECT_EQ(0, SetMsgByKey(5, module.get(), first.get()));
    EXPECT_EQ(2, first->refcount());
    EXPECT_EQ(0, SetMsgByKey(5, module.get(), second.get()));
    EXPECT_EQ(1, first->refcount());
    EXPECT_EQ(2, second->refcount());
    EXPECT_EQ(0, SetMsgByKey(5, module.get(), nullptr));
    EXPECT_EQ(1, second->refcount());
    EXPECT_EQ(0u, module->WaitingCount());
}

TEST_F(DmsRequestTest, CameraMovesPresetsLocksAndCruises)
{
    const Case cases[] = {
        {"direction", PAVO_CMD_PTZ_DIRECTION, Fill<PtzDirectionMsg>([](PtzDirectionMsg& r) {
             strcpy(r.szCameraId, "1000001$1$0$2");
             r.nCommand = 3;
             r.nParam = 5;
             r.bStop = 1;
         }),
         "cuPtz", kLine, "direct=3&stepX=5&stepY=5&clientid=4001&channelno=2&id=1000001&extend=1&stop=1&sn="},
        {"camera operation", PAVO_CMD_PTZ_CAMERA_OPERATION, Fill<PtzCameraOperationMsg>([](PtzCameraOperationMsg& r) {
             strcpy(r.szCameraId, "1000001$1$0$2");
             r.nOperation = 1;
             r.nDirection = 2;
             r.nStep = 4;
         }),
         "cuCameraOperation", kLine,
         "clientid=4001&operation=1&id=1000001&cameraid=&channelno=2&type=2&step=4&extend=1&stop=0&sn="},
        {"position", PAVO_CMD_PTZ_SIT, Fill<PtzSitMsg>([](PtzSitMsg& r) {
             strcpy(r.szCameraId, "1000001$1$0$2");
             r.nPointX = 10;
             r.nPointY = 20;
             r.nPointZ = 30;
             r.nExtend = 4;
         }),
         "cuSit", kLine,
         "clientid=4001&pointX=10&pointY=20&pointZ=30&channelno=2&devid=1000001&extend=4&stepX=0&stepY=0&cameraid=&sn="},
        {"unlock", PAVO_CMD_PTZ_LOCK_CAMERA, Fill<PtzLockCameraMsg>([](PtzLockCameraMsg& r) {
             strcpy(r.szCameraId, "1000001$1$0$2");
             r.nLockCommand = 2;
         }),
         "cuPtzArrange", kLine,
         "clientid=4001&channelno=2&command=2&timelen=0&extend=1&level=0&id=1000001&sn=&clientname="},
        {"infrared off", PAVO_CMD_PTZ_OPEN_OPER, Fill<PtzOpenOperMsg>([](PtzOpenOperMsg& r) {
             strcpy(r.szCameraId, "1000001$1$0$2");
             r.nCommand = 21;
             r.nOpen = 0;
         }),
         "cuPtz", kLine, "direct=22&stepX=0&stepY=27&clientid=4001&channelno=2&id=1000001&extend=1&stop=1&sn="},
        {"light on", PAVO_CMD_PTZ_OPEN_OPER, Fill<PtzOpenOperMsg>([](PtzOpenOperMsg& r) {
             strcpy(r.szCameraId, "1000001$1$0$2");
             r.nCommand = 19;
             r.nOpen = 1;
         }),
         "cuPtz", kLine, "direct=19&stepX=0&stepY=0&clientid=4001&channelno=2&id=1000001&extend=1&stop=0&sn="},
        {"preset set", PAVO_CMD_PTZ_PRE_POINT_OPER, Fill<PtzPrePointOperMsg>([](PtzPrePointOperMsg& r) {
             strcpy(r.szCameraId, "1000001$1$0$2");
             r.nPointNumber = 3;
             r.nOperType = 2;
             memset(r.szPointName, 'p', 40); // at most 31 characters travel
         }),
         "cuPrePoint", kLine,
         "channelno=2&type=2&point=3&clientid=4001&devid=1000001&extend=1&filename=" + std::string(31, 'p') +
             "&begintime=&endtime=&sn="},
        {"cruise save", PAVO_CMD_PTZ_SAVE_CRUISE_MODE, Fill<PtzSaveCruiseMsg>([](PtzSaveCruiseMsg& r) {
             strcpy(r.szCameraId, "1000001$1$0$3");
             r.nCmd = PAVO_CMD_PTZ_SAVE_CRUISE_MODE; // the record of 209, sent for the device
             r.cruiseXml.Set("<Cruise/>", 9);
         }),
         "cuSaveCruise", kLine,
         "clientid=0&channelno=3&devid=1000001&xml=<Cruise/>&cameraid=1000001$3&CruiseId=0&isCruiseEmpty=0"},
    };
    for (const Case& c : cases)
        Run(c);
}

TEST_F(DmsRequestTest, ChannelOperationsOfTheSecondTable)
{
    const Case cases[] = {
        {"timed preset", PAVO_CMD_PTZ_TIME_PRE_POINT_OPER, Fill<PtzTimePrePointOperMsg>([](PtzTimePrePointOperMsg& r) {
             strcpy(r.szCameraId, "1000001$1$0$2");
             r.nPointNumber = 3;
             r.nOperType = 2;
             strcpy(r.szPointName, "Gate");
             strcpy(r.szBeginTime, "08:00:00");
             strcpy(r.szEndTime, "09:30:00");
         }),
         "cuPrePoint", kLine,
         "channelno=2&type=2&point=3&clientid=4001&devid=1000001&extend=4294967295&filename=Gate&begintime=08:00:00&"
         "endtime=09:30:00&sn="},
        {"preset time", PAVO_CMD_SET_PRE_POINT_TIME, Fill<SetPrePointTimeMsg>([](SetPrePointTimeMsg& r) {
             strcpy(r.szCameraId, "1000001$1$0$2");
             r.nPointNumber = 4;
             strcpy(r.szPointName, "Yard");
             strcpy(r.szBeginTime, "10:00:00");
             strcpy(r.szEndTime, "11:00:00");
         }),
         "cuPrePoint", kLine,
         "channelno=2&type=4&point=4&clientid=4001&devid=1000001&extend=0&filename=Yard&begintime=10:00:00&"
         "endtime=11:00:00&sn="},
        {"PTZ task query", PAVO_CMD_PTZ_TIME_TASK_QUERY,
         Fill<PtzTimeTaskQueryMsg>([](PtzTimeTaskQueryMsg& r) { strcpy(r.szCameraId, "1000001$1$0$2"); }),
         "cuGetPtzCfg", kLine, "devCode=1000001&channelNo=2"},
        {"PTZ task set", PAVO_CMD_PTZ_TIME_TASK_SET, Fill<PtzTimeTaskSetMsg>([](PtzTimeTaskSetMsg& r) {
             strcpy(r.szCameraId, "1000001$1$0$2");
             strcpy(r.szTaskText, "tour 1");
         }),
         "cuSetPtzCfg", kLine,
         "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<PtzCfgInfo>\n    <devCode>1000001</devCode>\n    "
         "<channelNo>2</channelNo>\n    <cfg>tour 1</cfg>\n</PtzCfgInfo>\n"},
        {"people count start", PAVO_CMD_QUERY_PERSON_COUNT, Fill<QueryPersonCountMsg>([](QueryPersonCountMsg& r) {
             strcpy(r.cameraId, "1000001$1$0$2");
             r.startTime = 100;
             r.endTime = 200;
             r.granularity = 60;
         }),
         "cuStartQPersonCount", kNoLine, "id=1000001&channelno=2&startTime=100&endtime=200&granularity=60"},
        {"people count page", PAVO_CMD_QUERY_PERSON_COUNT_BY_PAGE,
         Fill<QueryPersonCountByPageMsg>([](QueryPersonCountByPageMsg& r) {
             strcpy(r.cameraId, "1000001$1$0$2");
             r.querySession = 7;
             r.beginNumber = 20;
             r.count = 10;
         }),
         "cuQPersonCount", kNoLine, "id=1000001&querySession=7&beginNum=20&count=10"},
        {"people count stop", PAVO_CMD_STOP_QUERY_PERSON_COUNT,
         Fill<StopQueryPersonCountMsg>([](StopQueryPersonCountMsg& r) {
             strcpy(r.cameraId, "1000001$1$0$2");
             r.querySession = 7;
         }),
         "cuStopQPersonCount", kNoLine, "id=1000001&querySession=7"},
        {"snapshot", PAVO_CMD_REMOTE_DEVICE_SNAP,
         Fill<RemoteDeviceSnapMsg>([](RemoteDeviceSnapMsg& r) { r.channelId = "1000001$1$0$2"; }), "cuSnapPic", kNoLine,
         "id=1000001&channelno=2"},
    };
    for (const Case& c : cases)
        Run(c);
}

TEST_F(DmsRequestTest, AnAlarmOfTheClientTakesItsFieldsAsGiven)
{
    qbx::DRef<PavoMessage> msg;
    Request seen;
    ASSERT_TRUE(Ask<RequestAlarmMsg>(
        PAVO_CMD_REQUEST_ALARM,
        [](RequestAlarmMsg& r) {
            strcpy(r.szServerId, "dms-t");
            strcpy(r.szDeviceId, "1000009"); // no lookup: any id goes
            r.nChannelNo = 3;
            r.nAlarmType = 7;
            r.nStatus = 1;
            r.nLevel = 2;
            r.nAlarmTime = 1700000000;
            r.nDevType = 1;
            memset(r.szMessage, 'm', 100); // at most 63 characters travel
            strcpy(r.szPicPath, "/pics/a.jpg");
            r.nGpsType = 2;
        },
        seen, msg, "cuAlarm"));
    EXPECT_EQ(0u, seen.head.find("POST http://:0/cuAlarm HTTP/1.1\r\n"));
    const std::map<std::string, std::string> want = {{"id", "1000009"},
                                                     {"channelno", "3"},
                                                     {"type", "7"},
                                                     {"status", "1"},
                                                     {"alarmLevel", "2"},
                                                     {"alarmTime", "1700000000"},
                                                     {"devtype", "1"},
                                                     {"gpsType", "2"},
                                                     {"picPath", "/pics/a.jpg"},
                                                     {"lastTime", "4294967295"},
                                                     {"message", std::string(63, 'm')}};
    for (const auto& kv : want)
        EXPECT_EQ(kv.second, seen.keys[kv.first]) << kv.first;
}

TEST_F(DmsRequestTest, ChannelsTheStoreDoesNotHoldAreRefusedUnsent)
{
    const struct {
        const char* what;
        int cmd;
        std::function<void(PavoCBMessage*)> fill;
    } cases[] = {
        {"timed preset of an unknown channel", PAVO_CMD_PTZ_TIME_PRE_POINT_OPER,
         Fill<PtzTimePrePointOperMsg>([](PtzTimePrePointOperMsg& r) { strcpy(r.szCameraId, "1000001$1$0$9"); })},
        {"people count on an alarm input", PAVO_CMD_QUERY_PERSON_COUNT,
         Fill<QueryPersonCountMsg>([](QueryPersonCountMsg& r) { strcpy(r.cameraId, "1000001$3$0$1"); })},
        {"snapshot of nothing", PAVO_CMD_REMOTE_DEVICE_SNAP, Fill<RemoteDeviceSnapMsg>([](RemoteDeviceSnapMsg&) {})},
        {"alarm output state of a camera", PAVO_CMD_QUERY_ALARM_OUT,
         Fill<QueryAlarmOutMsg>([](QueryAlarmOutMsg& r) { strcpy(r.szCameraId, "1000001$1$0$1"); })},
        {"channel view of an unknown channel", PAVO_CMD_SET_CHANNEL_VIEW_INFO,
         Fill<SetChannelViewInfoMsg>([](SetChannelViewInfoMsg& r) { strcpy(r.szCameraId, "7$1$0$1"); })},
    };
    const size_t before = peer.Seen().size();
    for (const auto& c : cases) {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(c.cmd);
        c.fill(msg->GetInnerMsg());
        DMSClientRoute route;
        ASSERT_TRUE(route.Of(msg->GetInnerMsg())) << c.what;
        qbx::DStr::strcpy_x(route.serverId, route.serverIdSize, "dms-t");
        ASSERT_EQ(0, msg->SendTo(replies.get(), dms.get(), false));
        Seen answer;
        ASSERT_TRUE(Answered(msg, answer)) << c.what;
        EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, answer.result) << c.what;
    }
    EXPECT_EQ(before, peer.Seen().size());
    // A server that is not logged in: 19, nothing sent.
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_QUERY_CHANNEL_VIEW_INFO);
    strcpy(dynamic_cast<ServerBaseMsg*>(msg->GetInnerMsg())->szCameraId, "1000001$1$0$1");
    strcpy(dynamic_cast<ServerBaseMsg*>(msg->GetInnerMsg())->serverId, "dms-x");
    ASSERT_EQ(0, msg->SendTo(replies.get(), dms.get(), false));
    Seen answer;
    ASSERT_TRUE(Answered(msg, answer));
    EXPECT_EQ(PAVO_RET_DMSSESSION_NOT_FOUND, answer.result);
    EXPECT_EQ(before, peer.Seen().size());
}

TEST_F(DmsRequestTest, OptionRequests)
{
    auto gbt = [](const char* sn) {
        return [sn](GBTBaseMsg& r) {
            strcpy(r.szDeviceId, "1000001");
            if (auto* s = dynamic_cast<GetDeviceStatusInfoExMsg*>(&r))
                strcpy(s->szExtText, sn);
            if (auto* s = dynamic_cast<GetDeviceInfoExMsg*>(&r))
                strcpy(s->szExtText, sn);
            if (auto* s = dynamic_cast<StartManualRecordMsg*>(&r))
                strcpy(s->szExtText, sn);
            if (auto* s = dynamic_cast<StopManualRecordMsg*>(&r))
                strcpy(s->szExtText, sn);
            if (auto* s = dynamic_cast<DeviceRebootMsg*>(&r))
                strcpy(s->szExtText, sn);
        };
    };
    const std::string devSn = E("DevId", "1000001") + E("SN", "SN-1");
    const Case cases[] = {
        {"HD device information", PAVO_CMD_HD_DEV_INFO,
         Fill<HDDevInfoMsg>([](HDDevInfoMsg& r) { strcpy(r.deviceId, "1000001"); }), "cuOption", kLine,
         Xml("HDIPCDeviceInfo", E("DevId", "1000001"))},
        {"HD device status", PAVO_CMD_HD_DEV_STATUS,
         Fill<HDDevStatusMsg>([](HDDevStatusMsg& r) { strcpy(r.deviceId, "1000001"); }), "cuOption", kLine,
         Xml("HDIPCDeviceStatus", E("DevId", "1000001"))},
        {"adjust time", PAVO_CMD_ADJUST_TIME, Fill<AdjustTimeMsg>([](AdjustTimeMsg& r) {
             strcpy(r.szDeviceId, "1000001");
             strcpy(r.szTime, "2026-12-29T08:00:00");
         }),
         "cuOption", kNoLine, Xml("AdjustTime", E("DevId", "1000001") + E("Time", "2026-12-29T08:00:00"))},
        {"device status", PAVO_CMD_GET_DEVICE_STATUS_INFO_EX, Fill<GBTBaseMsg>(gbt("SN-1")), "cuOption", kNoLine,
         Xml("DeviceStatusInfo", devSn)},
        {"device information", PAVO_CMD_GET_DEVICE_INFO_EX, Fill<GBTBaseMsg>(gbt("SN-1")), "cuOption", kNoLine,
         Xml("DeviceInfo", devSn)},
        {"manual record", PAVO_CMD_START_MANUAL_RECORD, Fill<GBTBaseMsg>(gbt("SN-1")), "cuOption", kNoLine,
         Xml("DeviceManuRecord", devSn)},
        {"stop manual record", PAVO_CMD_STOP_MANUAL_RECORD, Fill<GBTBaseMsg>(gbt("SN-1")), "cuOption", kNoLine,
         Xml("StopManuRecord", devSn)},
        {"reboot", PAVO_CMD_DEVICE_REBOOT, Fill<GBTBaseMsg>(gbt("SN-1")), "cuOption", kNoLine,
         Xml("DeviceReboot", devSn)},
        // Children are written in byte order of their names.
        {"recovery", PAVO_CMD_DEVICE_RECOVERY, Fill<DeviceRecoveryMsg>([](DeviceRecoveryMsg& r) {
             strcpy(r.szDeviceId, "1000001");
             strcpy(r.szExtText, "SN-1");
             r.nRecoveryType = 2;
             r.nChannel = 3;
         }),
         "cuOption", kNoLine,
         Xml("DeviceRecovery", E("Channel", "3") + devSn.substr(0, 24) + E("RecoveryType", "2") + E("SN", "SN-1"))},
        {"stop recovery", PAVO_CMD_STOP_RECOVERY, Fill<StopRecoveryMsg>([](StopRecoveryMsg& r) {
             strcpy(r.szDeviceId, "1000001");
             strcpy(r.szExtText, "SN-1");
             r.nRecoveryType = 1;
             r.nChannel = 0;
         }),
         "cuOption", kNoLine,
         Xml("StopRecovery", E("Channel", "0") + E("DevId", "1000001") + E("RecoveryType", "1") + E("SN", "SN-1"))},
        {"alarm reset", PAVO_CMD_DEVICE_ALARM_RESET, Fill<DeviceAlarmResetMsg>([](DeviceAlarmResetMsg& r) {
             strcpy(r.szDeviceId, "1000001");
             strcpy(r.szExtText, "SN-1");
             r.nResetType = 5;
             r.nChannel = 1;
         }),
         "cuOption", kNoLine,
         Xml("DeviceAlarmReset", E("Channel", "1") + E("DevId", "1000001") + E("ResetType", "5") + E("SN", "SN-1"))},
        {"alarm output state", PAVO_CMD_QUERY_ALARM_OUT, Fill<QueryAlarmOutMsg>([](QueryAlarmOutMsg& r) {
             strcpy(r.szCameraId, "1000006$4$0$2");
             r.nBroadCast = 1;
         }),
         "cuOption", kNoLine,
         Xml("QueryAlarmOutEnableStatus", E("BroadCast", "1") + E("Channel", "2") + E("DevId", "1000006"))},
        {"PTZ position subscription", PAVO_CMD_SUB_PTZ_SIT_INFO, Fill<SubPtzSitInfoMsg>([](SubPtzSitInfoMsg& r) {
             strcpy(r.szCameraId, "1000001$1$0$2");
             r.nSubFlag = 1;
         }),
         "cuOption", kNoLine, Xml("SubPtzAlarmInfo", E("Channel", "2") + E("DevId", "1000001") + E("SubFlag", "1"))},
        {"PTZ state query", PAVO_CMD_PTZ_STATUS_QUERY,
         Fill<PtzStatusQueryMsg>([](PtzStatusQueryMsg& r) { strcpy(r.szDeviceId, "1000001"); }), "cuOption", kNoLine,
         Xml("QueryDevPTZStatusInfo", E("DevId", "1000001")), false},
        {"cluster state", PAVO_CMD_QUERY_DEVICE_CLUSTER_STATUS,
         Fill<QueryDeviceClusterStatusMsg>([](QueryDeviceClusterStatusMsg& r) { strcpy(r.szDeviceId, "1000001"); }),
         "cuOption", kNoLine, Xml("QueryClusterState", E("DevId", "1000001"))},
        {"channel view query", PAVO_CMD_QUERY_CHANNEL_VIEW_INFO,
         Fill<QueryChannelViewInfoMsg>([](QueryChannelViewInfoMsg& r) { strcpy(r.szCameraId, "1000001$1$0$2"); }),
         "cuOption", kNoLine, Xml("ChnViewInfoRequest", E("ChannelNO", "2") + E("DevId", "1000001"))},
        {"channel view set", PAVO_CMD_SET_CHANNEL_VIEW_INFO, Fill<SetChannelViewInfoMsg>([](SetChannelViewInfoMsg& r) {
             strcpy(r.szCameraId, "1000001$1$0$2");
             r.nViewAzimuth = 270;
         }),
         "cuOption", kNoLine,
         Xml("ChnViewInfoSet", E("ChannelNO", "2") + E("DevId", "1000001") + E("ViewAzimuth", "270"))},
        {"master-slave track", PAVO_CMD_INTELLIGENT_MASTER_SLAVE_TRACK,
         Fill<IntelligentMasterSlaveTrackMsg>([](IntelligentMasterSlaveTrackMsg& r) {
             strcpy(r.cameraId, "1000001$1$0$2");
             r.object = 9;
         }),
         "cuOption", kNoLine,
         Xml("MasterSlaveManualTrack", E("ChannelNo", "0") + E("DevId", "1000001") + E("DwObject", "9")), false},
        {"fixed-point track", PAVO_CMD_INTELLIGENT_FIXED_POINT_TRACK,
         Fill<IntelligentFixedPointTrackMsg>([](IntelligentFixedPointTrackMsg& r) {
             strcpy(r.cameraId, "1000001$1$0$2");
             r.pointX = 11;
             r.pointY = 22;
         }),
         "cuOption", kNoLine,
         Xml("MasterSlavePointTrack",
             E("ChannelNo", "0") + E("DevId", "1000001") + E("PointX", "11") + E("PointY", "22")),
         false},
        {"software version", PAVO_CMD_DEV_CONFIG_INFO, Fill<DevConfigInfoMsg>([](DevConfigInfoMsg& r) {
             r.cfgDeviceId = "1000001";
             strcpy(r.deviceId, "1000001");
             r.configKind = 1027;
         }),
         "cuOption", kNoLine, Xml("SoftGet", E("DevId", "1000001"))},
        {"snapshot configuration", PAVO_CMD_DEV_CONFIG_INFO, Fill<DevConfigInfoMsg>([](DevConfigInfoMsg& r) {
             r.cfgDeviceId = "1000001";
             strcpy(r.deviceId, "1000001");
             r.configKind = 1030;
         }),
         "cuOption", kNoLine, Xml("SnapGet", E("DevId", "1000001"))},
        {"configuration of another kind: empty body", PAVO_CMD_DEV_CONFIG_INFO,
         Fill<DevConfigInfoMsg>([](DevConfigInfoMsg& r) {
             r.cfgDeviceId = "1000001";
             strcpy(r.deviceId, "1000001");
             r.configKind = 1099;
         }),
         "cuOption", kNoLine, ""},
        {"raw configuration", PAVO_CMD_SAVE_DEV_ALL_CONFIG_INFO,
         Fill<SaveDevAllConfigInfoMsg>([](SaveDevAllConfigInfoMsg& r) {
             strcpy(r.deviceId, "1000001");
             r.configKind = 1029;
             strcpy(r.configText, "<Encode><Main>4096</Main></Encode>");
         }),
         "cuOption", kNoLine, "<Encode><Main>4096</Main></Encode>"},
        {"clear alarm", PAVO_CMD_CLEAR_DEV_ALARM, Fill<ClearDevAlarmMsg>([](ClearDevAlarmMsg& r) {
             strcpy(r.deviceId, "1000001");
             r.alarmDeviceId = "1000001";
             r.channel = 2;
             r.alarmType = 6;
         }),
         "cuOption", kNoLine, Xml("ClearAlarm", E("AlarmType", "6") + E("Channel", "2") + E("DevId", "1000001"))},
    };
    for (const Case& c : cases)
        Run(c);
}

TEST_F(DmsRequestTest, JsonRequestsForTheServer)
{
    const Case cases[] = {
        {"record plan query", PAVO_CMD_DEV_RECORD_TIME_RANGE, Fill<DevRecordTimeRangeMsg>([](DevRecordTimeRangeMsg& r) {
             strcpy(r.deviceId, "1000001");
             strcpy(r.recDeviceId, "1000001");
             r.channel = 2;
         }),
         "generalJsonForDMS", kNoLine, R"({"_head":{"cmd":"M_GetRecordPlan","devId":"1000001"},"common":{"chId":2}})",
         true, true},
        {"record plan set", PAVO_CMD_SAVE_DEV_ALL_CONFIG_INFO,
         Fill<SaveDevAllConfigInfoMsg>([](SaveDevAllConfigInfoMsg& r) {
             strcpy(r.deviceId, "1000001");
             r.cfgDeviceId = "1000001";
             r.configKind = 1053;
             r.channel = 1;
             strcpy(r.configText, R"({"days":[1,2],"all":true})");
         }),
         "generalJsonForDMS", kNoLine,
         R"({"_head":{"cmd":"M_SetRecordPlan","devId":"1000001"},"common":{"chId":1},"request":{"days":[1,2],"all":true}})",
         true, true},
        {"voice", PAVO_CMD_VOICE_IMPEL, Fill<VoiceImpelMsg>([](VoiceImpelMsg& r) {
             strcpy(r.deviceId, "1000001");
             r.operation = 1;
         }),
         "generalJsonForDMS", kNoLine,
         R"({"_head":{"cmd":"P_SetVoiceImpel","devId":"1000001"},"request":{"operation":1}})", true, true},
        {"DVD", PAVO_CMD_DVD_CONTROL, Fill<DVDControlMsg>([](DVDControlMsg& r) {
             strcpy(r.deviceId, "1000001");
             r.channelId = 3;
             r.operation = 2;
         }),
         "generalJsonForDMS", kNoLine,
         R"({"_head":{"cmd":"P_DvdControl","devId":"1000001"},"request":{"operChannelId":3,"operation":2}})", true,
         true},
        {"combined screen set", PAVO_CMD_SET_COMBINED_SCREEN, Fill<SetCombinedScreenMsg>([](SetCombinedScreenMsg& r) {
             strcpy(r.deviceId, "1000001");
             r.channelId = 1;
             r.combineMode = 4;
             r.detail = {3, 1, 2};
         }),
         "generalJsonForDMS", kNoLine,
         R"({"_head":{"cmd":"P_SetCombinedChnl","devId":"1000001"},"common":{"chId":1},"request":{"compmode":4,"compdetail":[3,1,2]}})",
         true, true},
        {"combined screen query", PAVO_CMD_GET_COMBINED_SCREEN, Fill<GetCombinedScreenMsg>([](GetCombinedScreenMsg& r) {
             strcpy(r.deviceId, "1000001");
             r.channelId = 1;
         }),
         "generalJsonForDMS", kNoLine, R"({"_head":{"cmd":"P_GetCombinedChnl","devId":"1000001"},"common":{"chId":1}})",
         true, true},
    };
    for (const Case& c : cases)
        Run(c);
    // A record plan that is no JSON: -1, nothing sent.
    const int before = peer.Count("generalJsonForDMS");
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_SAVE_DEV_ALL_CONFIG_INFO);
    auto* r = dynamic_cast<SaveDevAllConfigInfoMsg*>(msg->GetInnerMsg());
    strcpy(r->serverId, "dms-t");
    r->configKind = 1053;
    strcpy(r->configText, "{days");
    ASSERT_EQ(0, msg->SendTo(replies.get(), dms.get(), false));
    Seen answer;
    ASSERT_TRUE(Answered(msg, answer));
    EXPECT_EQ(-1, answer.result);
    EXPECT_EQ(before, peer.Count("generalJsonForDMS"));
}

TEST_F(DmsRequestTest, DataCarryingRequests)
{
    auto face = [](FaceBaseMsg& r) { strcpy(r.szDeviceId, "1000001"); };
    auto prison = [](PrisonBaseMsg& r) { strcpy(r.deviceId, "1000001"); };
    const Case cases[] = {
        {"OSD", PAVO_CMD_SET_DEVICE_OSD_INFO, Fill<SetDeviceOsdInfoMsg>([](SetDeviceOsdInfoMsg& r) {
             strcpy(r.deviceId, "1000001");
             r.document.text.assign({'<', 'O', '/', '>', '\0'});
             r.document.length = 5;
         }),
         "cuSaveData", kBare,
         "clientid=4001&filename=OSDSET&tvwallId=0&taskId=0&count=4&desc=&type=0&data=<O/>&devId=&remaintime=0"},
        {"OSD of a channel", PAVO_CMD_SET_DEVICE_OSD_INFO_EX, Fill<SetDeviceOsdInfoMsgEx>([](SetDeviceOsdInfoMsgEx& r) {
             strcpy(r.deviceId, "1000001");
             r.osdDeviceId = "1000001";
             r.value = 30;
             r.document.text.assign({'<', 'C', '/', '>', '\0'});
             r.document.length = 5;
         }),
         "cuSaveData", kBare,
         "clientid=4001&filename=OSDSET&tvwallId=0&taskId=0&count=4&desc=&type=0&data=<C/>&devId=1000001&"
         "remaintime=30"},
        {"configuration text", PAVO_CMD_SET_DEVICE_CFG_INFO, Fill<SetDeviceCfgInfoMsg>([](SetDeviceCfgInfoMsg& r) {
             strcpy(r.deviceId, "1000001");
             r.cfgDeviceId = "1000001";
             r.configText = "bright";
         }),
         "cuSaveConfig", kNoLine, "id=1000001&config=bright"},
        {"alarm host", PAVO_CMD_CONTROL_ALARM_HOST, Fill<ControlAlarmHostMsg>([](ControlAlarmHostMsg& r) {
             strcpy(r.routingId, "1000001");
             strcpy(r.deviceId, "1000001");
             r.channel = 2;
             r.controlType = 3;
         }),
         "CU_ControlAlarmHost", kNoLine, "deviceId=1000001&channel=2&controlType=3", false},
        {"face detection", PAVO_CMD_EXTRACT_FACE_PIC, Fill<ExtractFacePicMsg>([face](ExtractFacePicMsg& r) {
             face(r);
             r.pic.Set("ABC", 3);
             r.nPicWidth = 3;
             r.nPicHeight = 2;
         }),
         "CU_DetectFace", kBare, "_devId=1000001&_picHeight=2&_picWidth=3&picDataLen=4&picData=QUJD&"},
        {"face library, type 3 sent as 1", PAVO_CMD_OPERATE_FACE_LIB,
         Fill<OperateFaceLibMsg>([face](OperateFaceLibMsg& r) {
             face(r);
             r.nOperType = 3;
             r.data.Set("abcd", 4);
         }),
         "CUFaceRecongnitionReg", kBare, "_devId=1000001&type=1&count=4&data=abcd"},
        {"face count", PAVO_CMD_QUERY_FACE_COUNT, Fill<QueryFaceCountMsg>([face](QueryFaceCountMsg& r) {
             face(r);
             r.condition.Set("age>3", 5);
         }),
         "CU_StartFindFace", kBare, "_devId=1000001&count=5&faceType=0&data=age>3"},
        {"face page", PAVO_CMD_QUERY_FACE_DATA, Fill<QueryFaceDataMsg>([face](QueryFaceDataMsg& r) {
             face(r);
             r.nQuerySequence = 5;
             r.nBeginNum = 10;
             r.nNeedCount = 20;
         }),
         "CU_DoFindFace", kNoLine, "_devId=1000001&_querySequence=5&_beginNum=10&_needCount=20"},
        {"face stop", PAVO_CMD_STOP_FACE_QUERY, Fill<StopFaceQueryMsg>([face](StopFaceQueryMsg& r) {
             face(r);
             r.nQuerySequence = 5;
         }),
         "CU_StopFindFace", kNoLine, "_devId=1000001&_querySequence=5"},
        {"IVS alarm count", PAVO_CMD_QUERY_IVSF_ALARM_COUNT,
         Fill<QueryIvsfAlarmCountMsg>([face](QueryIvsfAlarmCountMsg& r) {
             face(r);
             strcpy(r.szAddress, "North gate of the yard, beside the lamp post");
             r.nStartTime = 1700000000000LL;
             r.nEndTime = 1700000600000LL;
             r.nAlarmType = 4;
         }),
         "CU_StartFindIvsfAlarm", kNoLine,
         "_devId=1000001&_address=North gate of the yard, beside the lamp post&_startTime=1700000000000&"
         "_endTime=1700000600000&_alarmType=4"},
        {"IVS alarm page", PAVO_CMD_QUERY_IVSF_ALARM_DATA,
         Fill<QueryIvsfAlarmDataMsg>([face](QueryIvsfAlarmDataMsg& r) {
             face(r);
             r.nQuerySequence = 6;
             r.nBeginNum = 0;
             r.nNeedCount = 3;
         }),
         "CU_DoFindIvsfAlarm", kNoLine, "_devId=1000001&_querySequence=6&_beginNum=0&_needCount=3"},
        {"IVS alarm stop", PAVO_CMD_STOP_IVSF_ALARM_QUERY,
         Fill<StopIvsfAlarmQueryMsg>([face](StopIvsfAlarmQueryMsg& r) {
             face(r);
             r.nQuerySequence = 6;
         }),
         "CU_StopFindIvsfAlarm", kNoLine, "_devId=1000001&_querySequence=6"},
        {"IVS alarm picture", PAVO_CMD_GET_IVSF_ALARM_PIC, Fill<GetIvsfAlarmPicMsg>([face](GetIvsfAlarmPicMsg& r) {
             face(r);
             r.condition.Set("id=4", 4);
         }),
         "CU_GetIvsfAlarmPic", kBare, "_devId=1000001&count=4&data=id=4"},
        {"burners", PAVO_CMD_GET_DEV_BURNER_INFO, Fill<GetDevBurnerInfoMsg>(prison), "CU_GetDevBurnerInfo", kNoLine,
         "_deviceId=1000001"},
        {"burner control", PAVO_CMD_CONTROL_DEV_BURNER, Fill<ControlDevBurnerMsg>([prison](ControlDevBurnerMsg& r) {
             prison(r);
             r.controlType = 1;
             r.channelMask = 3;
             r.burnerMask = 1;
             r.emMode = 2;
             r.emPack = 0;
         }),
         "CU_ControlDevBurner", kNoLine,
         "_deviceId=1000001&_controlType=1&_channelMask=3&_emMode=2&_emPack=0&_burntype=0&_startTime=0&_endTime=0&"
         "_burnerMask=1"},
        {"disc state", PAVO_CMD_GET_DEV_BURNER_CD_STATE,
         Fill<GetDevBurnerCDStateMsg>([prison](GetDevBurnerCDStateMsg& r) {
             prison(r);
             r.burnerId = 2;
         }),
         "CU_GetDevBurnerCDState", kNoLine, "_deviceId=1000001&_burnerId=2"},
        {"encode plan", PAVO_CMD_GET_ENCODE_PLAN, Fill<GetEncodePlanMsg>([prison](GetEncodePlanMsg& r) {
             prison(r);
             r.plan.channel = 1;
             r.plan.expectedTime = 120;
             r.plan.capacity = 4700;
         }),
         "CU_GetEncodePlan", kNoLine, "_devId=1000001&_channel=1&_expectTime=120&_capacity=4700"},
        {"encode plan set", PAVO_CMD_SET_ENCODE_PLAN, Fill<SetEncodePlanMsg>([prison](SetEncodePlanMsg& r) {
             prison(r);
             r.plan.channel = 1;
             r.plan.expectedTime = 120;
             r.plan.encodeType = "H265";
             r.plan.bitRate = 1024;
         }),
         "CU_SetEncodePlan", kNoLine, "_devId=1000001&_channel=1&_expectTime=120&_encodeType=H265&_bitRate=1024"},
        {"burn record format", PAVO_CMD_SET_BURN_RECORD_FORMAT,
         Fill<SetBurnRecordFormatMsg>([prison](SetBurnRecordFormatMsg& r) {
             prison(r);
             strcpy(r.recordFormat, "MP4");
         }),
         "CU_SET_BurnRecordFormat", kNoLine, "id=1000001&format=MP4&reserved=0"},
    };
    for (const Case& c : cases)
        Run(c);
}

TEST_F(DmsRequestTest, BurnerHeaderBecomesTheBurnerDocument)
{
    qbx::DRef<PavoMessage> msg;
    Request seen;
    ASSERT_TRUE(Ask<SetDevBurnerHeaderMsg>(
        PAVO_CMD_SET_DEV_BURNER_HEADER,
        [](SetDevBurnerHeaderMsg& r) {
            strcpy(r.serverId, "dms-t");
            strcpy(r.deviceId, "1000001");
            const char* texts[] = {"1000001", "pw", "C-7", "Officer", "Room 2", "Witness",
                                   "D-1",     "f1", "f2",  "f3",      "last"};
            for (size_t i = 0; i < 11; ++i)
                strcpy(reinterpret_cast<char*>(r.header) + 64 * i, texts[i]);
            const uint32_t numbers[] = {42, 1, 0, 1, 4};
            for (size_t i = 0; i < 5; ++i)
                for (size_t b = 0; b < 4; ++b)
                    r.header[704 + 4 * i + b] = uint8_t(numbers[i] >> (8 * b));
            for (int i = 0; i < 10; ++i)
                snprintf(reinterpret_cast<char*>(r.header2) + 64 * i, 64, "L%d", i);
        },
        seen, msg, "CU_SetDevBurnerInfo"));
    const std::string cases = "<CustomCases>";
    for (const char* part :
         {"<DeviceId>1000001</DeviceId>", "<CaseNo>C-7</CaseNo>", "<CaseName></CaseName>",
          "<OfficialMan>Officer</OfficialMan>", "<Position>Room 2</Position>", "<RelatedMan>Witness</RelatedMan>",
          "<DiskNo>D-1</DiskNo>", "<CustomCase>1</CustomCase>", "<Password>pw</Password>",
          "<DataCheckOsdEn>1</DataCheckOsdEn>", "<AttachFileEn>0</AttachFileEn>", "<enable>1</enable>",
          "<channelNum>4</channelNum>", "<CaseTitle>L0</CaseTitle>", "<CaseContent>42</CaseContent>",
          "<CaseTitle>L4</CaseTitle>", "<CaseContent>f1</CaseContent>", "<CaseTitle>L9</CaseTitle>",
          "<CaseContent>last</CaseContent>"})
        EXPECT_NE(std::string::npos, seen.body.find(part)) << part << "\n" << seen.body;
    Seen answer;
    ASSERT_TRUE(Answered(msg, answer));
    EXPECT_EQ(0, answer.result);
}

TEST_F(DmsRequestTest, AlarmCameraQueriesGoToEverySessionUnanswered)
{
    // 1000006 is no alarm camera: refused with 8 and nothing sent.
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_QUERY_ALARM_CAMERA_STATUS);
    msg->GetInnerMsg()->nCmd = PAVO_CMD_QUERY_ALARM_CAMERA_STATUS; // 239 and 241 share the record
    strcpy(dynamic_cast<QueryNVRChnlStatusInfoMsg*>(msg->GetInnerMsg())->szNvrDeviceId, "1000006");
    ASSERT_EQ(0, msg->SendTo(replies.get(), dms.get(), false));
    Seen answer;
    ASSERT_TRUE(Answered(msg, answer));
    EXPECT_EQ(PAVO_RET_UNKNOW_DEVICE, answer.result);
    // A device view query is sent and never answered.
    qbx::DRef<PavoMessage> view = PavoMessage::Create(PAVO_CMD_QUERY_DEVICE_VIEW_INFO);
    strcpy(dynamic_cast<QueryDeviceViewInfoMsg*>(view->GetInnerMsg())->szDeviceId, "1000001");
    Request seen;
    ASSERT_TRUE(Sent(view, "cuOption", seen));
    EXPECT_EQ(Xml("DevViewInfoRequest", E("DevId", "1000001")), seen.body);
    EXPECT_FALSE(Answered(view, answer, 300));
}
