// The device management server client's output, alarm-input, position,
// focus and fish-eye requests against a scripted server: the bytes it sends
// (written out by hand below), and what it makes of the server's answers.
#include <chrono>
#include <functional>
#include <string>

#include "DmsFixture.h"
#include "protocol/CFLJsonBody.h"
#include "sdk/Src/PavoRet.h"

using namespace cmstest;
using namespace Pavo;

namespace {

// Scripted answers of the device management server.
bool Script(const Request& r, int& status, std::string& body, std::string& type)
{
    auto k = [&](const char* key) {
        auto it = r.keys.find(key);
        return it == r.keys.end() ? std::string() : it->second;
    };
    if (r.operation == "cuControlOut") {
        // Command 2 (off) is refused: another user holds the output.
        status = k("command") == "2" ? 524 : 200;
        body = "<body><clientname>carol</clientname><level>1</level><useless></useless></body>";
        return true;
    }
    if (r.operation == "getFocuseControlValue") {
        body = "focus=0.750000&zoom=0.250000&statue=1";
        type = "application/octet-stream";
        return true;
    }
    if (r.operation == "cuOption") {
        if (r.body.find("<AlarmInDisable>") != std::string::npos)
            body = "<AlarmInDisableReport><Channel>1</Channel><DevId>1000001</DevId></AlarmInDisableReport>";
        else if (r.body.find("<PTZLocationInfo>") != std::string::npos)
            body = "<PTZLocationInfo><PTZZoom>3</PTZZoom><X>100</X><Y>2000</Y></PTZLocationInfo>";
        else
            status = 521;
        return true;
    }
    if (r.operation == "cuGetIVSRule") {
        body = std::string(1, '\x01') + "line name=Gate color=FF0000 points=0,4096;8192,4096\n";
        type = "application/octet-stream";
        return true;
    }
    if (r.operation == "cuTracker") {
        body = "<body><useless></useless></body>";
        return true;
    }
    if (r.operation == "generalJsonTransport") {
        const size_t id = r.body.find("\"id\"");
        const std::string number = id == std::string::npos ? "0" : std::to_string(atoi(r.body.c_str() + id + 6));
        body = "{\"id\":" + number + ",\"result\":false,\"params\":{\"error\":\"lens busy\"}}";
        type = "application/json";
        return true;
    }
    return false;
}

class DmsDeviceTest : public DmsFixture {
protected:
    bool Scripted(const Request& r, int& status, std::string& body, std::string& type) override
    {
        return Script(r, status, body, type);
    }
    void SetUp() override
    {
        DmsFixture::SetUp();
        AlarmInReportMsg report;
        ASSERT_GT(ListenToCategoryOf(report), 0);
        PtzCtrlOutResultMsg outResult;
        ListenToCategoryOf(outResult);
        AlarmOutReportMsg outReport;
        ListenToCategoryOf(outReport);
    }
    // Sends a request of cmd filled by fill to the server "dms-t"; the request the server saw.
    template <class R>
    bool Ask(int cmd, const std::function<void(R&)>& fill, Request& seen, qbx::DRef<PavoMessage>& msg,
             const std::string& operation)
    {
        return DmsFixture::Ask<R>(
            cmd,
            [&](R& r) {
                qbx::DStr::strcpy_x(r.serverId, sizeof r.serverId, "dms-t");
                fill(r);
            },
            seen, msg, operation);
    }
};

} // namespace

TEST_F(DmsDeviceTest, AlarmOutputsByChannelOrByDeviceAndNumber)
{
    Request seen;
    qbx::DRef<PavoMessage> msg;
    size_t from = CallbackCount();
    ASSERT_TRUE(Ask<PtzCtrlOutMsg>(
        PAVO_CMD_PTZ_CTRL_OUT, [](PtzCtrlOutMsg& r) { strcpy(r.szCameraId, "1000006$4$0$2"); }, seen, msg,
        "cuControlOut"));
    EXPECT_EQ("id=1000006&channelno=2&clientid=4001&command=1&type=0", seen.body);
    // The request line names the server; the session value of the login answer is stamped.
    EXPECT_EQ(0u, seen.head.find("POST http://127.0.0.1:" + std::to_string(peer.Port()) + "/cuControlOut HTTP/1.1\r\n"))
        << seen.head;
    EXPECT_EQ(77u, seen.session);
    // A successful answer is told as a result notice with the output's id, not as an answer.
    Seen note;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_PTZ_CTRL_OUT_RESULT, PAVO_KIND_NOTIFY, note, 10000, from));
    EXPECT_EQ(0, note.result);
    EXPECT_STREQ("1000006$4$0$2", static_cast<PtzCtrlOutResultMsg*>(note.record.get())->szChannelId);
    Seen none;
    EXPECT_FALSE(Answered(msg, none, 200));

    // Without a channel id: the device id and output number; output type 2 sends the output command.
    ASSERT_TRUE(Ask<PtzCtrlOutMsg>(
        PAVO_CMD_PTZ_CTRL_OUT,
        [](PtzCtrlOutMsg& r) {
            strcpy(r.szDeviceId, "1000006");
            r.nOutChannel = 5;
            r.nParam1 = 9;
            r.nParam2 = 2;
        },
        seen, msg, "cuControlOut"));
    EXPECT_EQ("id=1000006&channelno=5&clientid=4001&command=9&type=2", seen.body);

    // Refused with 524: the holder's code.
    ASSERT_TRUE(Ask<PtzCtrlOutMsg>(
        PAVO_CMD_PTZ_CTRL_OUT,
        [](PtzCtrlOutMsg& r) {
            strcpy(r.szCameraId, "1000006$4$0$1");
            r.nAction = 2;
        },
        seen, msg, "cuControlOut"));
    Seen answer;
    ASSERT_TRUE(Answered(msg, answer));
    EXPECT_EQ(1001524, answer.result);
}

TEST_F(DmsDeviceTest, RequestsThatNameNothingKnownAreNotSent)
{
    const struct {
        const char* what;
        int cmd;
        std::function<void(ServerBaseMsg&)> fill;
        int result;
    } cases[] = {
        // An encoder channel is no alarm output.
        {"output by camera id", PAVO_CMD_PTZ_CTRL_OUT, [](ServerBaseMsg& r) { strcpy(r.szCameraId, "1000001$1$0$1"); },
         PAVO_RET_UNKNOW_CHANNEL},
        {"alarm input unknown", PAVO_CMD_ALARM_IN_ENABLE,
         [](ServerBaseMsg& r) { strcpy(r.szCameraId, "1000001$3$0$9"); }, PAVO_RET_UNKNOW_CHANNEL},
        {"focus of an alarm input", PAVO_CMD_FOCUSE_CONTROL,
         [](ServerBaseMsg& r) { strcpy(r.szCameraId, "1000001$3$0$1"); }, PAVO_RET_UNKNOW_CHANNEL},
        {"position of nothing", PAVO_CMD_QUERY_PTZ_SIT_INFO, [](ServerBaseMsg&) {}, PAVO_RET_UNKNOW_CHANNEL},
    };
    const int before = int(peer.Seen().size());
    for (const auto& c : cases) {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(c.cmd);
        ServerBaseMsg* r = dynamic_cast<ServerBaseMsg*>(msg->GetInnerMsg());
        ASSERT_NE(nullptr, r) << c.what;
        qbx::DStr::strcpy_x(r->serverId, sizeof r->serverId, "dms-t");
        c.fill(*r);
        ASSERT_EQ(0, msg->SendTo(replies.get(), dms.get(), false));
        Seen answer;
        ASSERT_TRUE(Answered(msg, answer)) << c.what;
        EXPECT_EQ(c.result, answer.result) << c.what;
    }
    // Neither a channel nor a device: nothing is sent and nothing answered.
    qbx::DRef<PavoMessage> empty = PavoMessage::Create(PAVO_CMD_PTZ_CTRL_OUT);
    qbx::DStr::strcpy_x(dynamic_cast<ServerBaseMsg*>(empty->GetInnerMsg())->serverId, 32, "dms-t");
    ASSERT_EQ(0, empty->SendTo(replies.get(), dms.get(), false));
    Seen none;
    EXPECT_FALSE(Answered(empty, none, 300));
    EXPECT_EQ(before, int(peer.Seen().size()));
}

TEST_F(DmsDeviceTest, AlarmInputsAndPositionTravelAsOptions)
{
    Request seen;
    qbx::DRef<PavoMessage> msg;
    size_t from = CallbackCount();
    ASSERT_TRUE(Ask<AlarmInEnableMsg>(
        PAVO_CMD_ALARM_IN_ENABLE, [](AlarmInEnableMsg& r) { strcpy(r.szCameraId, "1000001$3$0$1"); }, seen, msg,
        "cuOption"));
    EXPECT_EQ(
        "<?xml "
        "version=\"1.0\"?>\n<AlarmInDisable>\n\t<Channel>1</Channel>\n\t<DevId>1000001</DevId>\n</AlarmInDisable>\n",
        seen.body);
    Seen answer;
    ASSERT_TRUE(Answered(msg, answer));
    EXPECT_EQ(0, answer.result);
    // The report in the answer names the input by its channel id.
    Seen report;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_ALARM_IN_REPORT, PAVO_KIND_NOTIFY, report, 10000, from));
    EXPECT_STREQ("1000001$3$0$1", static_cast<AlarmInReportMsg*>(report.record.get())->szChannelId);
    EXPECT_EQ(0, static_cast<AlarmInReportMsg*>(report.record.get())->bEnabled);
    EXPECT_EQ(int(seen.sequence), report.record->nSequence);

    ASSERT_TRUE(Ask<AlarmInEnableMsg>(
        PAVO_CMD_ALARM_IN_ENABLE,
        [](AlarmInEnableMsg& r) {
            strcpy(r.szCameraId, "1000006$3$0$2");
            r.bEnable = 1;
        },
        seen, msg, "cuOption"));
    EXPECT_EQ(
        "<?xml "
        "version=\"1.0\"?>\n<AlarmInEnable>\n\t<Channel>2</Channel>\n\t<DevId>1000006</DevId>\n</AlarmInEnable>\n",
        seen.body);

    // Every input of a device: the id text as given and channel -1; a refusal keeps the server's code.
    ASSERT_TRUE(Ask<QueryAlarmInMsg>(
        PAVO_CMD_QUERY_ALARM_IN,
        [](QueryAlarmInMsg& r) {
            strcpy(r.szCameraId, "1000006");
            r.bAllChannels = 1;
        },
        seen, msg, "cuOption"));
    EXPECT_EQ("<?xml version=\"1.0\"?>\n<QueryAlarmInEnableStatus>\n\t<Channel>-1</Channel>\n\t<DevId>1000006</DevId>\n"
              "</QueryAlarmInEnableStatus>\n",
              seen.body);
    ASSERT_TRUE(Answered(msg, answer));
    EXPECT_EQ(1001521, answer.result);

    ASSERT_TRUE(Ask<QueryPtzSitInfoMsg>(
        PAVO_CMD_QUERY_PTZ_SIT_INFO, [](QueryPtzSitInfoMsg& r) { strcpy(r.szCameraId, "1000001$1$0$2"); }, seen, msg,
        "cuOption"));
    EXPECT_EQ(
        "<?xml "
        "version=\"1.0\"?>\n<PTZLocationInfo>\n\t<Channel>2</Channel>\n\t<DevId>1000001</DevId>\n</PTZLocationInfo>\n",
        seen.body);
    ASSERT_TRUE(Answered(msg, answer));
    EXPECT_EQ(0, answer.result);
    auto* at = static_cast<QueryPtzSitInfoMsg*>(answer.record.get());
    EXPECT_EQ(100, at->nPointX);
    EXPECT_EQ(2000, at->nPointY);
    EXPECT_EQ(3, at->nZoom);
}

TEST_F(DmsDeviceTest, FocusIsSetAndRead)
{
    Request seen;
    qbx::DRef<PavoMessage> msg;
    ASSERT_TRUE(Ask<FocuseControlMsg>(
        PAVO_CMD_FOCUSE_CONTROL,
        [](FocuseControlMsg& r) {
            strcpy(r.szCameraId, "1000001$1$0$2");
            r.nMode = 2;
            r.fZoom = 0.25f;
            r.fFocus = 0.5f;
        },
        seen, msg, "focuseControl"));
    EXPECT_EQ("focuseControl=2&id=1000001&focus=0.500000&zoom=0.250000&channelno=2", seen.body);

    ASSERT_TRUE(Ask<QueryFocusControlStatue>(
        PAVO_CMD_QUERY_FOCUS_CONTROL_STATUE, [](QueryFocusControlStatue& r) { strcpy(r.szCameraId, "1000001$1$0$2"); },
        seen, msg, "getFocuseControlValue"));
    EXPECT_EQ("id=1000001&channelno=2", seen.body);
    Seen answer;
    ASSERT_TRUE(Answered(msg, answer));
    EXPECT_EQ(0, answer.result);
    auto* lens = static_cast<QueryFocusControlStatue*>(answer.record.get());
    EXPECT_FLOAT_EQ(0.75f, lens->fFocus);
    EXPECT_FLOAT_EQ(0.25f, lens->fZoom);
    EXPECT_EQ(1, lens->nStatue);
}

TEST_F(DmsDeviceTest, FishEyeMethodsTravelAsJson)
{
    Request seen;
    qbx::DRef<PavoMessage> msg;
    ASSERT_TRUE(Ask<FishEyeSetInfoMsg>(
        PAVO_CMD_FISH_EYE_SET_INFO,
        [](FishEyeSetInfoMsg& r) {
            strcpy(r.szDeviceId, "1000001");
            r.nChannel = 1;
            r.nMountMode = 2;
            r.nCalibrateMode = 3;
        },
        seen, msg, "generalJsonTransport"));
    qbx::Json::Value sent, want;
    ASSERT_EQ(0, CFLUnpackJsonBody(sent, seen.body.data(), seen.body.size(), 0, 0, 0)) << seen.body;
    const std::string id = std::to_string(seen.sequence);
    std::string text = "{\"method\":\"dmsFishEye.SetInfo\",\"id\":" + id +
                       ",\"params\":{\"DevID\":\"1000001\",\"Channel\":1,\"CalibrateMode\":3,\"MountMode\":2}}";
    ASSERT_EQ(0, CFLUnpackJsonBody(want, text.data(), text.size(), 0, 0, 0));
    EXPECT_EQ(want, sent) << seen.body;
    // The answer's JSON is handed back with the request.
    Seen answer;
    ASSERT_TRUE(Answered(msg, answer));
    EXPECT_EQ(0, answer.result);
    const qbx::Json::Value& got = static_cast<FishEyeSetInfoMsg*>(answer.record.get())->responseJson;
    EXPECT_FALSE(got["result"].asBool());
    EXPECT_EQ("lens busy", got["params"]["error"].asString());

    ASSERT_TRUE(Ask<FishEyeControlMsg>(
        PAVO_CMD_FISH_EYE_CONTROL,
        [](FishEyeControlMsg& r) {
            strcpy(r.szDeviceId, "1000001");
            r.nChannel = 1;
            r.nCommand = 4;
            r.nWindowId = 0;
            r.nParam1 = 5;
        },
        seen, msg, "generalJsonTransport"));
    ASSERT_EQ(0, CFLUnpackJsonBody(sent, seen.body.data(), seen.body.size(), 0, 0, 0)) << seen.body;
    text = "{\"method\":\"dmsFishEye.Control\",\"id\":" + std::to_string(seen.sequence) +
           ",\"params\":{\"DevID\":\"1000001\",\"Channel\":1,\"Command\":4,\"WindowId\":0,\"Param1\":5}}";
    ASSERT_EQ(0, CFLUnpackJsonBody(want, text.data(), text.size(), 0, 0, 0));
    EXPECT_EQ(want, sent) << seen.body;
}

TEST_F(DmsDeviceTest, ReportsTheServerSendsOnItsOwn)
{
    size_t from = CallbackCount();
    // A report naming no channel of the organisation is dropped; the next one arrives.
    peer.Notify("cuOption", "<AlarmInEnableReport><Channel>7</Channel><DevId>1000001</DevId></AlarmInEnableReport>");
    peer.Notify("cuOption", "<AlarmOutEnableReport><Channel>2</Channel><DevId>1000006</DevId></AlarmOutEnableReport>");
    Seen report;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_ALARM_OUT_REPORT, PAVO_KIND_NOTIFY, report, 10000, from));
    EXPECT_STREQ("1000006$4$0$2", static_cast<AlarmOutReportMsg*>(report.record.get())->szChannelId);
    EXPECT_EQ(1, static_cast<AlarmOutReportMsg*>(report.record.get())->bEnabled);
    EXPECT_FALSE(WaitCallback(PAVO_CMD_ALARM_IN_REPORT, PAVO_KIND_NOTIFY, report, 100, from));
    // "Channel" counts by its first three characters: "0011" is input 1.
    peer.Notify("cuOption",
                "<AlarmInDisableReport><Channel>0011</Channel><DevId>1000006</DevId></AlarmInDisableReport>");
    ASSERT_TRUE(WaitCallback(PAVO_CMD_ALARM_IN_REPORT, PAVO_KIND_NOTIFY, report, 10000, from));
    EXPECT_STREQ("1000006$3$0$1", static_cast<AlarmInReportMsg*>(report.record.get())->szChannelId);
    EXPECT_EQ(0, static_cast<AlarmInReportMsg*>(report.record.get())->bEnabled);
    // Reports are never answered.
    EXPECT_EQ(0, peer.Count("cuOption"));
}

TEST_F(DmsDeviceTest, RulesOfAChannelAndTheTargetToTrack)
{
    Request seen;
    qbx::DRef<PavoMessage> msg;
    ASSERT_TRUE(Ask<GetIvsRuleMsg>(
        PAVO_CMD_GET_IVS_RULE, [](GetIvsRuleMsg& r) { strcpy(r.cameraId, "1000001$1$0$2"); }, seen, msg,
        "cuGetIVSRule"));
    EXPECT_EQ("id=1000001&channelnum=2&clientid=4001&ruleName=", seen.body);
    Seen answer;
    ASSERT_TRUE(Answered(msg, answer));
    EXPECT_EQ(0, answer.result);
    const PavoBlock& rules = static_cast<GetIvsRuleMsg*>(answer.record.get())->ruleText;
    EXPECT_EQ(std::string(1, '\x01') + "line name=Gate color=FF0000 points=0,4096;8192,4096\n",
              std::string(rules.Data(), size_t(rules.Length())));
    EXPECT_EQ('\0', rules.Data()[rules.Length()]);

    ASSERT_TRUE(Ask<IntelligentManualTrackMsg>(
        PAVO_CMD_INTELLIGENT_MANUAL_TRACK,
        [](IntelligentManualTrackMsg& r) {
            strcpy(r.cameraId, "1000001$1$0$2");
            r.object = 77;
            r.left = 1;
            r.top = 2;
            r.right = 3;
            r.bottom = 4;
        },
        seen, msg, "cuTracker"));
    EXPECT_EQ("id=1000001&channelno=2&object=77&left=1&top=2&right=3&bottom=4", seen.body);
    ASSERT_TRUE(Answered(msg, answer));
    EXPECT_EQ(0, answer.result);
}

TEST_F(DmsDeviceTest, LocalParseModeCutsCameraOperationsAndPositionsFromTheChannelId)
{
    ASSERT_EQ(0, entity->SetInitOptions(0, 0, 0, 1));
    Request seen;
    qbx::DRef<PavoMessage> msg;
    // A channel the organisation does not hold: the text itself names device and number.
    ASSERT_TRUE(Ask<PtzCameraOperationMsg>(
        PAVO_CMD_PTZ_CAMERA_OPERATION,
        [](PtzCameraOperationMsg& r) {
            strcpy(r.szCameraId, "D9$1$0$12");
            strcpy(r.szSn, "SN-9");
            r.nOperation = 1;
            r.nDirection = 2;
        },
        seen, msg, "cuCameraOperation"));
    EXPECT_EQ("D9", seen.keys["id"]);
    EXPECT_EQ("12", seen.keys["channelno"]);
    EXPECT_EQ("SN-9", seen.keys["sn"]);
    ASSERT_TRUE(Ask<PtzSitMsg>(
        PAVO_CMD_PTZ_SIT,
        [](PtzSitMsg& r) {
            strcpy(r.szCameraId, "D9$1$0$12");
            strcpy(r.szSn, "SN-9");
            r.nPointX = 5;
        },
        seen, msg, "cuSit"));
    EXPECT_EQ("D9", seen.keys["devid"]);
    EXPECT_EQ("12", seen.keys["channelno"]);
    EXPECT_EQ("5", seen.keys["pointX"]);
    ASSERT_TRUE(Ask<PtzDirectionMsg>(
        PAVO_CMD_PTZ_DIRECTION,
        [](PtzDirectionMsg& r) {
            strcpy(r.szCameraId, "NVR$7$1$0$12"); // the device id itself holds a "$"
            strcpy(r.szSn, "SN-12");
            strcpy(r.serverId, "dms-t");
        },
        seen, msg, "cuPtz"));
    EXPECT_EQ("NVR$7", seen.keys["id"]);
    EXPECT_EQ("12", seen.keys["channelno"]);
    EXPECT_EQ("SN-12", seen.keys["sn"]);
    // A lock still needs the organisation's channel.
    qbx::DRef<PavoMessage> lock = PavoMessage::Create(PAVO_CMD_PTZ_LOCK_CAMERA);
    auto* r = dynamic_cast<PtzLockCameraMsg*>(lock->GetInnerMsg());
    strcpy(r->szCameraId, "D9$1$0$12");
    strcpy(r->serverId, "dms-t");
    ASSERT_EQ(0, lock->SendTo(replies.get(), dms.get(), false));
    Seen answer;
    ASSERT_TRUE(Answered(lock, answer));
    EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, answer.result);
}
