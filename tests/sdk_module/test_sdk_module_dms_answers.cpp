// What the device management server client makes of the server's answers
// and of the requests the server sends on its own: the result codes of
// refusals (the server's own code + 1001000), the answer fields filled into
// the waiting request, and the notifications handed to the callbacks.
// Answer bodies are written out by hand below.
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "DmsFixture.h"
#include "sdk/Module/DMSClientRoute.h"
#include "sdk/Src/PavoRet.h"

using namespace cmstest;
using namespace Pavo;

namespace {

struct ScriptedAnswer {
    int status = 200;
    std::string body = "<body><useless></useless></body>";
    std::string type = "text/xml";
};

class DmsAnswerTest : public DmsFixture {
protected:
    // The extra module is a collector: snapshot backups go there.
    void RegisterMore() override
    {
        Pavo::RegisterServerModule(Pavo::PAVO_MDL_EXTRA, &NewCollector<Pavo::PAVO_MDL_EXTRA>);
    }
    bool Scripted(const Request& r, int& status, std::string& body, std::string& type) override
    {
        std::lock_guard<std::mutex> g(mutex);
        auto it = answers.find(r.operation);
        const ScriptedAnswer a = it == answers.end() ? ScriptedAnswer() : it->second;
        status = a.status;
        body = a.body;
        type = a.type;
        return true;
    }
    void SetUp() override
    {
        DmsFixture::SetUp();
        for (const PavoCBMessage* probe : std::initializer_list<const PavoCBMessage*>{
                 &version, &disk, &sub, &gbt, &chnl, &view, &sit, &burn, &host, &status, &alarmHost})
            ListenToCategoryOf(*probe);
    }
    void Script(const std::string& operation, int status, const std::string& body, const std::string& type = "text/xml")
    {
        std::lock_guard<std::mutex> g(mutex);
        answers[operation] = {status, body, type};
    }
    // Sends the request of cmd (to "dms-t") filled by fill; its answer.
    template <class R>
    bool Answer(int cmd, const std::string& operation, const std::function<void(R&)>& fill, Seen& out, int ms = 10000)
    {
        qbx::DRef<PavoMessage> msg;
        Request seen;
        return Ask<R>(
                   cmd,
                   [&](R& r) {
                       DMSClientRoute route;
                       if (route.Of(&r))
                           qbx::DStr::strcpy_x(route.serverId, route.serverIdSize, "dms-t");
                       fill(r);
                   },
                   seen, msg, operation) &&
               Answered(msg, out, ms);
    }
    // The record of the next notification of cmd after index from, kept until the test ends.
    template <class R>
    R* NotifiedRecord(int cmd, size_t from)
    {
        kept.emplace_back();
        return Note<R>(cmd, from, kept.back(), 10000);
    }

    std::deque<Seen> kept;
    std::mutex mutex;
    std::map<std::string, ScriptedAnswer> answers;
    DevVersionInfoMsg version;
    DevHardDiskInfoMsg disk;
    SubPtzSitInfoMsg sub;
    GbtDeviceAlarmNotifyMsg gbt;
    ChnlStatusNotifyMsg chnl;
    ChannelViewInfoReport view;
    PtzSitAlarmInfoMsg sit;
    GetBurnStatusNotifyMsg burn;
    ReportAlarmHostStatusMsg host;
    DevStatusNotifyMsg status;
    ControlAlarmHostMsg alarmHost;
};

std::string Option(const std::string& name, const std::string& children)
{
    return "<" + name + ">" + children + "</" + name + ">";
}

} // namespace

TEST_F(DmsAnswerTest, RefusalsCarryTheServersCode)
{
    const struct {
        int status;
        int result;
    } statuses[] = {{401, 1001401},
                    {421, 1001421},
                    {521, 1001521},
                    {533, 1001533},
                    {545, 1001545},
                    {546, PAVO_RET_DMS_RET_ERROR},
                    {500, PAVO_RET_DMS_RET_ERROR},
                    {404, PAVO_RET_DMS_RET_ERROR},
                    {524, 1001524}};
    for (const auto& s : statuses) {
        Script("cuSnapPic", s.status, "<body><clientname>carol</clientname><level>2</level><useless></useless></body>");
        Seen a;
        ASSERT_TRUE(Answer<RemoteDeviceSnapMsg>(
            PAVO_CMD_REMOTE_DEVICE_SNAP, "cuSnapPic", [](RemoteDeviceSnapMsg& r) { r.channelId = "1000001$1$0$1"; }, a))
            << s.status;
        EXPECT_EQ(s.result, a.result) << s.status;
    }
    // An option refused with any status keeps it; a GB/T 28181 request also the reason text.
    Script("cuOption", 500, "");
    Seen a;
    ASSERT_TRUE(Answer<QueryDeviceClusterStatusMsg>(
        PAVO_CMD_QUERY_DEVICE_CLUSTER_STATUS, "cuOption",
        [](QueryDeviceClusterStatusMsg& r) { strcpy(r.szDeviceId, "1000001"); }, a));
    EXPECT_EQ(1001500, a.result);
    ASSERT_TRUE(Answer<GetDeviceInfoExMsg>(
        PAVO_CMD_GET_DEVICE_INFO_EX, "cuOption", [](GetDeviceInfoExMsg& r) { strcpy(r.szDeviceId, "1000001"); }, a));
    EXPECT_EQ(1001500, a.result);
    EXPECT_STREQ("Error", static_cast<GetDeviceInfoExMsg*>(a.record.get())->szText); // the server's reason
}

// A refused camera move or lock names the client that holds the camera.
TEST_F(DmsAnswerTest, RefusedMovesAndLocksNameTheHolder)
{
    const std::string holder = "<body><clientname>carol</clientname><level>2</level><isLocked>1</isLocked></body>";
    const struct {
        const char* what;
        int cmd;
        const char* operation;
        int status;
        int result;
        const char* user; // the holder written into the request, or nullptr for none
    } cases[] = {
        {"direction held", PAVO_CMD_PTZ_DIRECTION, "cuPtz", 524, 1001524, "carol"},
        {"direction busy", PAVO_CMD_PTZ_DIRECTION, "cuPtz", 421, 1001421, nullptr},
        {"direction failed", PAVO_CMD_PTZ_DIRECTION, "cuPtz", 500, PAVO_RET_DMS_RET_ERROR, nullptr},
        {"lock held", PAVO_CMD_PTZ_LOCK_CAMERA, "cuPtzArrange", 524, 1001524, "carol"},
        {"lock failed", PAVO_CMD_PTZ_LOCK_CAMERA, "cuPtzArrange", 500, 1001500, "carol"},
        {"lock refused", PAVO_CMD_PTZ_LOCK_CAMERA, "cuPtzArrange", 404, 1001404, "carol"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Script(c.operation, c.status, holder);
        Seen a;
        ASSERT_TRUE(Answer<PtzLockUserInfoMsg>(
            c.cmd, c.operation, [](PtzLockUserInfoMsg& r) { strcpy(r.szCameraId, "1000001$1$0$2"); }, a));
        EXPECT_EQ(c.result, a.result);
        auto* r = dynamic_cast<PtzLockUserInfoMsg*>(a.record.get());
        ASSERT_NE(nullptr, r);
        EXPECT_STREQ(c.user ? c.user : "", r->szLockUser);
        EXPECT_EQ(c.user ? 2 : 0, int(r->nLockUserLevel));
    }
}

TEST_F(DmsAnswerTest, OptionAnswersFillTheWaitingRequest)
{
    Seen a;
    Script("cuOption", 200,
           Option("DeviceStatusInfo", "<AlarmNum>2</AlarmNum><DeviceTime>2026-12-29 08:00:00</DeviceTime>"
                                      "<Online>ONLINE</Online><Encode>ON</Encode><DevId>1000001</DevId>"));
    ASSERT_TRUE(Answer<GetDeviceStatusInfoExMsg>(
        PAVO_CMD_GET_DEVICE_STATUS_INFO_EX, "cuOption",
        [](GetDeviceStatusInfoExMsg& r) { strcpy(r.szDeviceId, "1000001"); }, a));
    ASSERT_EQ(0, a.result);
    auto* st = static_cast<GetDeviceStatusInfoExMsg*>(a.record.get());
    EXPECT_STREQ("2", st->szAlarmNum);
    EXPECT_STREQ("2026-12-29 08:00:00", st->szDeviceTime);
    EXPECT_STREQ("ONLINE", st->szOnline);
    EXPECT_STREQ("", st->szRecord); // a missing key is an empty text

    Script("cuOption", 200,
           Option("DeviceInfo",
                  "<Manu>Tolva</Manu><DiskRemained>990</DiskRemained><SN>" + std::string(40, 's') + "</SN>"));
    ASSERT_TRUE(Answer<GetDeviceInfoExMsg>(
        PAVO_CMD_GET_DEVICE_INFO_EX, "cuOption", [](GetDeviceInfoExMsg& r) { strcpy(r.szDeviceId, "1000001"); }, a));
    auto* info = static_cast<GetDeviceInfoExMsg*>(a.record.get());
    EXPECT_STREQ("Tolva", info->szManu);
    EXPECT_STREQ("990", info->szDiskRemained);
    EXPECT_EQ(std::string(31, 's'), info->szSN); // 31 characters are kept

    Script("cuOption", 200,
           Option("HDIPCDeviceStatus", "<devName>Gate</devName><unnormalReason>disk full</unnormalReason>"
                                       "<resultFlag>1</resultFlag>"));
    ASSERT_TRUE(Answer<HDDevStatusMsg>(
        PAVO_CMD_HD_DEV_STATUS, "cuOption", [](HDDevStatusMsg& r) { strcpy(r.deviceId, "1000001"); }, a));
    EXPECT_STREQ("disk full", static_cast<HDDevStatusMsg*>(a.record.get())->unnormalReason);
    EXPECT_STREQ("Gate", static_cast<HDDevStatusMsg*>(a.record.get())->devName);

    Script("cuOption", 200,
           Option("ChnViewInfoResponse",
                  "<Distance>1234</Distance><ViewAngle>60</ViewAngle><ViewAzimuth>270</ViewAzimuth>"));
    ASSERT_TRUE(Answer<QueryChannelViewInfoMsg>(
        PAVO_CMD_QUERY_CHANNEL_VIEW_INFO, "cuOption",
        [](QueryChannelViewInfoMsg& r) { strcpy(r.szCameraId, "1000001$1$0$2"); }, a));
    auto* view = static_cast<QueryChannelViewInfoMsg*>(a.record.get());
    EXPECT_EQ(1234, view->nDistance);
    EXPECT_EQ(60, view->nViewAngle);
    EXPECT_EQ(270, view->nViewAzimuth);

    Script("cuOption", 200, Option("QueryClusterState", "<State>3</State>"));
    ASSERT_TRUE(Answer<QueryDeviceClusterStatusMsg>(
        PAVO_CMD_QUERY_DEVICE_CLUSTER_STATUS, "cuOption",
        [](QueryDeviceClusterStatusMsg& r) { strcpy(r.szDeviceId, "1000001"); }, a));
    EXPECT_EQ(3, static_cast<QueryDeviceClusterStatusMsg*>(a.record.get())->nState);
}

TEST_F(DmsAnswerTest, ConfigurationOptionsAreHandedOnAsNotices)
{
    size_t from = CallbackCount();
    Seen a;
    Script("cuOption", 200,
           Option("SoftGet", "<DevId>1000001</DevId><SoftVersion>2.1.0</SoftVersion><Temperature>41</Temperature>"));
    ASSERT_TRUE(Answer<DevConfigInfoMsg>(
        PAVO_CMD_DEV_CONFIG_INFO, "cuOption",
        [](DevConfigInfoMsg& r) {
            r.cfgDeviceId = "1000001";
            r.configKind = 1027;
        },
        a));
    EXPECT_EQ(0, a.result);
    auto* v = NotifiedRecord<DevVersionInfoMsg>(PAVO_CMD_DEV_VERSION_INFO, from);
    ASSERT_NE(nullptr, v);
    EXPECT_STREQ("1000001", v->deviceId);
    EXPECT_STREQ("2.1.0", v->softVersion);
    EXPECT_STREQ("41", v->temperature);
    EXPECT_STREQ("", v->electric);

    // The whole answer body travels with a disk notice.
    const std::string disk = Option("DiskGet", "<DevId>1000001</DevId><Disk>1:1000:990</Disk>");
    Script("cuOption", 200, disk);
    ASSERT_TRUE(Answer<DevConfigInfoMsg>(
        PAVO_CMD_DEV_CONFIG_INFO, "cuOption",
        [](DevConfigInfoMsg& r) {
            r.cfgDeviceId = "1000001";
            r.configKind = 1028;
        },
        a));
    auto* d = NotifiedRecord<DevHardDiskInfoMsg>(PAVO_CMD_DEV_HARD_DISK_INFO, from);
    ASSERT_NE(nullptr, d);
    EXPECT_STREQ("1000001", d->deviceId);
    EXPECT_EQ(disk, d->answer);

    // A subscription's result counts by its first three characters.
    Script("cuOption", 200, Option("SubPtzAlarmInfo", "<result>1234</result>"));
    ASSERT_TRUE(Answer<SubPtzSitInfoMsg>(
        PAVO_CMD_SUB_PTZ_SIT_INFO, "cuOption",
        [](SubPtzSitInfoMsg& r) {
            strcpy(r.szCameraId, "1000001$1$0$2");
            r.nSubFlag = 1;
        },
        a));
    EXPECT_EQ(0, a.result);
    auto* s = NotifiedRecord<SubPtzSitInfoMsg>(PAVO_CMD_SUB_PTZ_SIT_INFO, from);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(123, s->nSubResult);
}

TEST_F(DmsAnswerTest, DataAnswersFillTheWaitingRequest)
{
    Seen a;
    Script("cuStartQPersonCount", 200, "<body><count>12</count><querySession>7</querySession></body>");
    ASSERT_TRUE(Answer<QueryPersonCountMsg>(
        PAVO_CMD_QUERY_PERSON_COUNT, "cuStartQPersonCount",
        [](QueryPersonCountMsg& r) { strcpy(r.cameraId, "1000001$1$0$1"); }, a));
    EXPECT_EQ(7, static_cast<QueryPersonCountMsg*>(a.record.get())->querySession);
    EXPECT_EQ(12, static_cast<QueryPersonCountMsg*>(a.record.get())->count);

    Script("cuQPersonCount", 200,
           "<PersonInfo count=\"1\"><Person channel=\"2\" ruleName=\"Door\" startTime=\"100\" endTime=\"700\" "
           "enteredSubTotal=\"9\" exitedSubtotal=\"4\" avgInside=\"3\" maxInside=\"8\"/></PersonInfo>");
    ASSERT_TRUE(Answer<QueryPersonCountByPageMsg>(
        PAVO_CMD_QUERY_PERSON_COUNT_BY_PAGE, "cuQPersonCount",
        [](QueryPersonCountByPageMsg& r) { strcpy(r.cameraId, "1000001$1$0$1"); }, a));
    auto* page = static_cast<QueryPersonCountByPageMsg*>(a.record.get());
    ASSERT_EQ(1, page->entryCount);
    // channel 2, "Door" in 32 bytes, then 100, 700, 9, 4, 3, 8 (little-endian).
    std::string want("\x02\0\0\0Door", 8);
    want += std::string(28, '\0');
    for (int v : {100, 700, 9, 4, 3, 8})
        want += std::string{char(v & 0xFF), char((v >> 8) & 0xFF), '\0', '\0'};
    EXPECT_EQ(want, std::string(page->entries[0].begin(), page->entries[0].end()));
    // Records that do not decode get no answer.
    Script("cuQPersonCount", 200, "<body>nothing</body>");
    EXPECT_FALSE(Answer<QueryPersonCountByPageMsg>(
        PAVO_CMD_QUERY_PERSON_COUNT_BY_PAGE, "cuQPersonCount",
        [](QueryPersonCountByPageMsg& r) { strcpy(r.cameraId, "1000001$1$0$1"); }, a, 300));

    Script("CU_GetDevBurnerInfo", 200, "count=2&burnerId_1=1&burnerName_1=DVD-A&burnerId_2=3&burnerName_2=DVD-C",
           "application/octet-stream");
    ASSERT_TRUE(Answer<GetDevBurnerInfoMsg>(
        PAVO_CMD_GET_DEV_BURNER_INFO, "CU_GetDevBurnerInfo",
        [](GetDevBurnerInfoMsg& r) {
            strcpy(r.deviceId, "1000001");
            r.burners.resize(4); // emptied first
        },
        a));
    auto* burners = static_cast<GetDevBurnerInfoMsg*>(a.record.get());
    ASSERT_EQ(2u, burners->burners.size());
    EXPECT_EQ(3, burners->burners[1].burnerId);
    EXPECT_STREQ("DVD-C", burners->burners[1].burnerName);
    EXPECT_STREQ("1000001", burners->burners[1].deviceId);
    // Entries that do not decode (no count, fewer than counted) are answered
    // 51 at once, with no entries.
    for (const char* bad : {"no entries here", "count=2&burnerId_1=1&burnerName_2=x"}) {
        SCOPED_TRACE(bad);
        Script("CU_GetDevBurnerInfo", 200, bad, "application/octet-stream");
        ASSERT_TRUE(Answer<GetDevBurnerInfoMsg>(
            PAVO_CMD_GET_DEV_BURNER_INFO, "CU_GetDevBurnerInfo",
            [](GetDevBurnerInfoMsg& r) { strcpy(r.deviceId, "1000001"); }, a, 5000));
        EXPECT_EQ(PAVO_RET_DECODE_PDU_FAILED, a.result);
    }

    Script("CU_GetDevBurnerCDState", 200,
           "_burnerId=10&_burnerState=20&_romType=30&_operationType=40&_processState=50&_startTime=60"
           "&_elapsedTime=70&_totalSpace=80&_remainSpace=90&_burned=100&_channelMask=110&_emMode=120&_emPack=130",
           "application/octet-stream");
    ASSERT_TRUE(Answer<GetDevBurnerCDStateMsg>(
        PAVO_CMD_GET_DEV_BURNER_CD_STATE, "CU_GetDevBurnerCDState",
        [](GetDevBurnerCDStateMsg& r) { strcpy(r.deviceId, "1000001"); }, a));
    auto* cd = static_cast<GetDevBurnerCDStateMsg*>(a.record.get());
    EXPECT_EQ(10, cd->answerBurnerId);
    EXPECT_EQ(80, cd->totalSpace);
    EXPECT_EQ(130, cd->answerEmPack);

    Script("CU_GetEncodePlan", 200,
           "<body><_encodeType>H264</_encodeType><_bitRate>2048</_bitRate><EncodeTypes><encodeType>H264"
           "</encodeType><encodeType>H265</encodeType></EncodeTypes></body>");
    ASSERT_TRUE(Answer<GetEncodePlanMsg>(
        PAVO_CMD_GET_ENCODE_PLAN, "CU_GetEncodePlan", [](GetEncodePlanMsg& r) { strcpy(r.deviceId, "1000001"); }, a));
    auto* plan = static_cast<GetEncodePlanMsg*>(a.record.get());
    EXPECT_STREQ("H264", plan->commonEncodeType.c_str());
    EXPECT_EQ(2048, plan->answerBitRate);
    ASSERT_EQ(2u, plan->supportedEncodeTypes.size());
    EXPECT_STREQ("H265", plan->supportedEncodeTypes[1].c_str());

    Script("CU_StartFindFace", 200, "_querySequence=5&_totalCount=12", "application/octet-stream");
    ASSERT_TRUE(Answer<QueryFaceCountMsg>(
        PAVO_CMD_QUERY_FACE_COUNT, "CU_StartFindFace", [](QueryFaceCountMsg& r) { strcpy(r.szDeviceId, "1000001"); },
        a));
    EXPECT_EQ(5, static_cast<QueryFaceCountMsg*>(a.record.get())->nQuerySequence);
    EXPECT_EQ(12, static_cast<QueryFaceCountMsg*>(a.record.get())->nTotalCount);

    // Face data counts its terminating zero, alarm data does not; an empty answer is 51.
    Script("CU_DoFindFace", 200, "count=10&data=face 1 Ann", "application/octet-stream");
    ASSERT_TRUE(Answer<QueryFaceDataMsg>(
        PAVO_CMD_QUERY_FACE_DATA, "CU_DoFindFace", [](QueryFaceDataMsg& r) { strcpy(r.szDeviceId, "1000001"); }, a));
    const PavoBlock& faces = static_cast<QueryFaceDataMsg*>(a.record.get())->result;
    EXPECT_EQ(11, faces.Length());
    EXPECT_EQ(std::string("face 1 Ann", 11), std::string(faces.Data(), 11));
    Script("CU_DoFindIvsfAlarm", 200, "count=7&data=alarm 1", "application/octet-stream");
    ASSERT_TRUE(Answer<QueryIvsfAlarmDataMsg>(
        PAVO_CMD_QUERY_IVSF_ALARM_DATA, "CU_DoFindIvsfAlarm",
        [](QueryIvsfAlarmDataMsg& r) { strcpy(r.szDeviceId, "1000001"); }, a));
    EXPECT_EQ(7, static_cast<QueryIvsfAlarmDataMsg*>(a.record.get())->result.Length());
    Script("CU_DoFindIvsfAlarm", 200, "", "application/octet-stream");
    ASSERT_TRUE(Answer<QueryIvsfAlarmDataMsg>(
        PAVO_CMD_QUERY_IVSF_ALARM_DATA, "CU_DoFindIvsfAlarm",
        [](QueryIvsfAlarmDataMsg& r) { strcpy(r.szDeviceId, "1000001"); }, a));
    EXPECT_EQ(PAVO_RET_DECODE_PDU_FAILED, a.result);

    Script("cuGetPtzCfg", 200, "<Task>mon 08:00 preset 2</Task>");
    ASSERT_TRUE(Answer<PtzTimeTaskQueryMsg>(
        PAVO_CMD_PTZ_TIME_TASK_QUERY, "cuGetPtzCfg",
        [](PtzTimeTaskQueryMsg& r) { strcpy(r.szCameraId, "1000001$1$0$1"); }, a));
    EXPECT_STREQ("<Task>mon 08:00 preset 2</Task>", static_cast<PtzTimeTaskQueryMsg*>(a.record.get())->szTaskText);
}

TEST_F(DmsAnswerTest, JsonAnswersByTheWaitingCommand)
{
    Seen a;
    Script("generalJsonForDMS", 200,
           R"({"_head":{"devId":"1000001"},"common":{"chId":1},"response":{"compmode":4,"compdetail":[3,1,2]}})",
           "application/json");
    ASSERT_TRUE(Answer<GetCombinedScreenMsg>(
        PAVO_CMD_GET_COMBINED_SCREEN, "generalJsonForDMS",
        [](GetCombinedScreenMsg& r) { strcpy(r.deviceId, "1000001"); }, a));
    auto* screen = static_cast<GetCombinedScreenMsg*>(a.record.get());
    EXPECT_EQ(1, screen->channelId);
    EXPECT_EQ(4, screen->combineMode);
    EXPECT_EQ((std::vector<int32_t>{3, 1, 2}), screen->detail);

    Script("generalJsonForDMS", 200,
           R"({"_head":{"devId":"1000001"},"common":{"chId":2},"response":{"sdkcfg":{"days": [1, 2]}}})",
           "application/json");
    ASSERT_TRUE(Answer<DevRecordTimeRangeMsg>(
        PAVO_CMD_DEV_RECORD_TIME_RANGE, "generalJsonForDMS",
        [](DevRecordTimeRangeMsg& r) { strcpy(r.recDeviceId, "1000001"); }, a));
    EXPECT_STREQ(R"({"days":[1,2]})", static_cast<DevRecordTimeRangeMsg*>(a.record.get())->answer);
    EXPECT_EQ(2, static_cast<DevRecordTimeRangeMsg*>(a.record.get())->channel);
    // A record plan answer that is no JSON gets no answer; a voice answer is not read at all.
    Script("generalJsonForDMS", 200, "not json", "application/json");
    EXPECT_FALSE(Answer<DevRecordTimeRangeMsg>(
        PAVO_CMD_DEV_RECORD_TIME_RANGE, "generalJsonForDMS",
        [](DevRecordTimeRangeMsg& r) { strcpy(r.recDeviceId, "1000001"); }, a, 300));
    ASSERT_TRUE(Answer<VoiceImpelMsg>(
        PAVO_CMD_VOICE_IMPEL, "generalJsonForDMS", [](VoiceImpelMsg& r) { strcpy(r.deviceId, "1000001"); }, a));
    EXPECT_EQ(0, a.result);
}

// JSON of another shape than asked for fills what it can and never stops the module.
TEST_F(DmsAnswerTest, JsonAnswersOfAnotherShapeReadAsEmpty)
{
    const struct {
        const char* body;
        int mode;
        std::vector<int32_t> detail;
    } screens[] = {
        {R"({"common":{"chId":"one"},"response":{"compmode":4,"compdetail":[3,"x",{"a":1},2.5]}})", 4, {3, 0, 0, 2}},
        {R"({"common":{"chId":[1]},"response":{"compmode":"4","compdetail":{"a":1}}})", 0, {}},
        {R"({"common":7,"response":"none"})", 0, {}},
        {R"([1,2,3])", 0, {}},
    };
    Seen a;
    for (const auto& c : screens) {
        SCOPED_TRACE(c.body);
        Script("generalJsonForDMS", 200, c.body, "application/json");
        ASSERT_TRUE(Answer<GetCombinedScreenMsg>(
            PAVO_CMD_GET_COMBINED_SCREEN, "generalJsonForDMS",
            [](GetCombinedScreenMsg& r) { strcpy(r.deviceId, "1000001"); }, a));
        EXPECT_EQ(0, a.result);
        auto* screen = static_cast<GetCombinedScreenMsg*>(a.record.get());
        EXPECT_EQ(0, screen->channelId);
        EXPECT_EQ(c.mode, screen->combineMode);
        EXPECT_EQ(c.detail, screen->detail);
    }

    Script("generalJsonForDMS", 200, R"({"_head":["1000001"],"common":{"chId":{}},"response":[{"sdkcfg":1}]})",
           "application/json");
    ASSERT_TRUE(Answer<DevRecordTimeRangeMsg>(
        PAVO_CMD_DEV_RECORD_TIME_RANGE, "generalJsonForDMS",
        [](DevRecordTimeRangeMsg& r) { strcpy(r.recDeviceId, "1000001"); }, a));
    EXPECT_EQ(0, a.result);
    auto* plan = static_cast<DevRecordTimeRangeMsg*>(a.record.get());
    EXPECT_STREQ("", plan->recDeviceId);
    EXPECT_EQ(0, plan->channel);
    EXPECT_STREQ("null", plan->answer);
}

TEST_F(DmsAnswerTest, AnAlarmHostAnswerIsANoticeOfTheRequest)
{
    size_t from = CallbackCount();
    qbx::DRef<PavoMessage> msg;
    Request seen;
    ASSERT_TRUE(Ask<ControlAlarmHostMsg>(
        PAVO_CMD_CONTROL_ALARM_HOST,
        [](ControlAlarmHostMsg& r) {
            strcpy(r.serverId, "dms-t");
            strcpy(r.deviceId, "1000001");
            r.controlType = 2;
        },
        seen, msg, "CU_ControlAlarmHost"));
    Seen note;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_CONTROL_ALARM_HOST, PAVO_KIND_NOTIFY, note, 10000, from));
    EXPECT_EQ(msg->GetInnerMsg(), note.record.get());
    EXPECT_EQ(0, static_cast<ControlAlarmHostMsg*>(note.record.get())->value);
    Seen none;
    EXPECT_FALSE(Answered(msg, none, 200));
}

TEST_F(DmsAnswerTest, WhatTheServerSendsOnItsOwn)
{
    size_t from = CallbackCount();
    peer.Notify("cuOption", Option("DeviceAlarm", "<DevId>1000001</DevId><AlarmPriority>1</AlarmPriority>"
                                                  "<AlarmTime>2026-12-29T08:00:00</AlarmTime>"
                                                  "<AlarmDescription>door forced</AlarmDescription>"));
    auto* alarm = NotifiedRecord<GbtDeviceAlarmNotifyMsg>(PAVO_CMD_GBT_DEVICE_ALARM_NOTIFY, from);
    ASSERT_NE(nullptr, alarm);
    EXPECT_STREQ("1000001", alarm->szDevId);
    EXPECT_STREQ("door forced", alarm->szAlarmDescription);
    EXPECT_STREQ("", alarm->szLongitude);

    // Status 3 is reported as it came and marks the channel offline.
    peer.Notify("cuOption",
                Option("NVRChannelStatusReport", "<DevId>1000001</DevId><Channel>2</Channel><Status>3</Status>"));
    auto* chnl = NotifiedRecord<ChnlStatusNotifyMsg>(PAVO_CMD_CHNL_STATUS_NOTIFY, from);
    ASSERT_NE(nullptr, chnl);
    EXPECT_STREQ("1000001$1$0$2", chnl->szChannelId);
    EXPECT_EQ(3, chnl->nStatus);
    int status = 0;
    ASSERT_EQ(0, entity->GetGroupParser(2)->GetChnlStatus("1000001$1$0$2", status));
    EXPECT_EQ(2, status);

    // Each value of a view report counts by its first three characters.
    peer.Notify("cuOption", Option("ChnViewInfoReport", "<DevId>1000001</DevId><ChannelNO>0021</ChannelNO>"
                                                        "<Distance>1234</Distance><ViewAngle>45</ViewAngle>"
                                                        "<ViewAzimuth>3600</ViewAzimuth>"));
    auto* view = NotifiedRecord<ChannelViewInfoReport>(PAVO_CMD_CHANNEL_VIEW_INFO_REPORT, from);
    ASSERT_NE(nullptr, view);
    EXPECT_STREQ("1000001$1$0$002", view->szCameraId); // the number travels as its text
    EXPECT_EQ(123, view->nDistance);
    EXPECT_EQ(45, view->nViewAngle);
    EXPECT_EQ(360, view->nViewAzimuth);

    peer.Notify("cuOption",
                Option("ChnPTZStatusInfo", "<DevId>1000001</DevId><ChannelNO>2</ChannelNO><nPTZPan>90</nPTZPan>"
                                           "<nPTZTilt>-10</nPTZTilt><dwPresetID>4</dwPresetID>"
                                           "<bZoomState>1</bZoomState><fFocusPosition>0.5</fFocusPosition>"));
    auto* sit = NotifiedRecord<PtzSitAlarmInfoMsg>(PAVO_CMD_PTZ_SIT_ALARM_INFO, from);
    ASSERT_NE(nullptr, sit);
    EXPECT_EQ(2, sit->nChannelNo);
    EXPECT_EQ(90, sit->nPan);
    EXPECT_EQ(-10, sit->nTilt);
    EXPECT_EQ(4, sit->nPresetId);
    EXPECT_EQ(1, sit->bZoomState);
    EXPECT_FLOAT_EQ(0.5f, sit->fFocusPosition);

    peer.Notify("CU_SET_BurnRecordStatus",
                "deviceId=1000001&burnerName=DVD-A&status=burning&totalSpace=4700&remainSpace=1200&reserved=0");
    auto* burn = NotifiedRecord<GetBurnStatusNotifyMsg>(PAVO_CMD_GET_BURN_STATUS_NOTIFY, from);
    ASSERT_NE(nullptr, burn);
    EXPECT_STREQ("DVD-A", burn->burnerName);
    EXPECT_STREQ("burning", burn->status);
    EXPECT_EQ(1200, burn->remainingSpace);

    peer.Notify("CU_ReportAlarmHostStatus", "deviceId=1000001&channel=3&status=1&time=1700000000");
    auto* host = NotifiedRecord<ReportAlarmHostStatusMsg>(PAVO_CMD_REPORT_ALARM_HOST_STATUS, from);
    ASSERT_NE(nullptr, host);
    EXPECT_STREQ("1000001", host->deviceId);
    EXPECT_EQ(1, host->state);
    EXPECT_EQ(3, host->value1);
    EXPECT_EQ(1700000000, host->value2);

    // A device gone offline: status 2 and no alarm-camera query. None of these is answered.
    peer.Notify("cuDeviceStatus", "id=1000001&status=0");
    auto* dev = NotifiedRecord<DevStatusNotifyMsg>(PAVO_CMD_DEV_STATUS_NOTIFY, from);
    ASSERT_NE(nullptr, dev);
    EXPECT_EQ(2, dev->nStatus);
    ASSERT_TRUE(FlushCallbacks());
    EXPECT_EQ(0, peer.Count("cuOption"));
    EXPECT_EQ(0, peer.Count("CU_SET_BurnRecordStatus"));

    // A snapshot backup goes to the extra module with its text and a terminating zero.
    Collector* extra = ManagerSlot(PAVO_MDL_EXTRA);
    ASSERT_NE(nullptr, extra);
    peer.Notify("cuSnapPicBak", "1000001$1$0$1&1&/9j/4AAQ");
    Seen snap;
    ASSERT_TRUE(extra->WaitFor(PAVO_CMD_DEVICE_SNAP_NOTIFY, snap));
    auto* backup = static_cast<DeviceSnapNotifyMsg*>(snap.record.get());
    ASSERT_EQ(25, backup->notification.length); // the body's 24 bytes and the zero
    EXPECT_EQ(std::string("1000001$1$0$1&1&/9j/4AAQ\0", 25), std::string(backup->notification.text.data(), 25));
    EXPECT_EQ(0, peer.Count("cuSnapPicBak"));
}
