// Vehicle, area and mobile-device requests of the central server client:
// the bytes each SDK request sends, how each answer fills the SDK record, and
// the notifications and follow-up requests the server's reports cause.
#include "RequestFixture.h"
#include "model/DGroupParser.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/IPavoExtra_M.h"
#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/PavoRecordsExtra.h"
#include "sdk/Src/PavoRet.h"
#include <chrono>
#include <cstring>
#include <future>

using namespace cmstest;
using namespace Pavo;

namespace {

const char* kOrg = R"XML(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="HQ" modifytime="1700000000">
    <Device id="BUS7"/>
  </Department>
  <Devices>
    <Device id="BUS7" type="65537" name="Bus 7" status="1">
      <UnitNodes type="1" index="0" channelnum="2">
        <Channel id="BUS7$1$0$1" name="Front" channelType="1" status="1"/>
        <Channel id="BUS7$1$0$2" name="Rear door" channelType="1" status="1"/>
      </UnitNodes>
    </Device>
  </Devices>
</Organization>
)XML";

const char* kKv = "application/octet-stream";
const char* kIdBody = "<?xml version=\"1.0\" ?>\n<body>\n    <id>0</id>\n</body>\n";
const char* kEmptyBody = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n    <useless></useless>\n</body>\n";

class VehicleRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"cuLoadAreaInfo", "cuGetDeviceAreaRelation", "cuGetAreaPoints", "cuLoadData", "cuSaveAreaInfo",
               "cuDeleteAreaInfo", "cuModifyDevAreaInfos", "cuStartRecord", "cuStopRecord", "cuOsdAlarm",
               "cuFunMessage", "CU_OSD_Operation", "CU_Query_SMS", "CU_SaveSMS", "TrafficMsg", "GetUserAuthority",
               "cuGetFile", "UploadPicture"});
        // Records 1002..1099 reach the callbacks of type 10.
        Listen(10);
        LogIn();
        std::string doc = kOrg;
        ASSERT_EQ(0, entity->GetGroupParser(2)->LoadBuffer(&doc[0], int(doc.size()), 0));
    }
};

void SetText(PavoOwnedText& t, const std::string& s)
{
    t.text.assign(s.begin(), s.end());
    t.text.push_back('\0');
    t.length = int32_t(s.size());
}

} // namespace

TEST_F(VehicleRequests, SizeAndTextAnswers)
{
    struct Case {
        int cmd;
        const char* op;
        std::string body;
    } cases[] = {
        {1002, "cuLoadAreaInfo", "AreaReqType=0&type=0"},
        {1004, "cuGetAreaPoints", "id=A17"},
        {1005, "cuLoadData", "clientid=4001&filename=rightconfig-m.xml"},
    };
    const std::string xml = "<AreaList><Area id=\"1\" name=\"A&B\"/></AreaList>";
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        auto answer = [&](const Request& r) {
            return Ok(r, "size=" + std::to_string(xml.size()) + "&xml=" + xml, kKv);
        };
        bool ok = c.cmd == 1002 ? Exchange<AskForAreaInfoMsg>(
                                      c.cmd, [](AskForAreaInfoMsg& m) { SetText(m, "old"); }, c.op, answer, sent, reply)
                  : c.cmd == 1004
                      ? Exchange<AskForAreaPointsMsg>(
                            c.cmd, [](AskForAreaPointsMsg& m) { m.areaId = "A17"; }, c.op, answer, sent, reply)
                      : Exchange<AskForAreaRightsMsg>(
                            c.cmd, [](AskForAreaRightsMsg&) {}, c.op, answer, sent, reply);
        ASSERT_TRUE(ok) << c.cmd;
        EXPECT_EQ(Addressed(c.op), RequestLine(sent));
        EXPECT_EQ(c.body, sent.body);
        EXPECT_EQ(0, reply.result);
        PavoOwnedText* t = dynamic_cast<PavoOwnedText*>(reply.record.get());
        ASSERT_NE(nullptr, t);
        // The text is taken by its size: the '&' inside it stays.
        EXPECT_EQ(int32_t(xml.size()), t->length) << c.cmd;
        ASSERT_EQ(xml.size() + 1, t->text.size());
        EXPECT_STREQ(xml.c_str(), t->text.data());
    }
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<AskForDevAreaRelationMsg>(
        1003, [](AskForDevAreaRelationMsg&) {}, "cuGetDeviceAreaRelation",
        [&](const Request& r) { return Ok(r, "", kKv); }, sent, reply));
    EXPECT_EQ(0u, sent.body.find("useless="));
    EXPECT_EQ(PAVO_RET_DECODE_PDU_FAILED, reply.result);
}

// A body without its "size" pair (garbled, or no pair at all) holds no text
// and fails the request; an empty text with its size is an answer.
TEST_F(VehicleRequests, SizeAndTextAnswersWithoutTheirSizeFail)
{
    const struct {
        std::string body;
        int result;
        int32_t length;
    } cases[] = {
        {std::string(40, '\xA5'), PAVO_RET_DECODE_PDU_FAILED, -1},
        {"xml=<AreaList/>", PAVO_RET_DECODE_PDU_FAILED, -1},
        {"sized=3&xml=<a/>", PAVO_RET_DECODE_PDU_FAILED, -1},
        {"size=0&xml=", 0, 0},
        {" size = 4 &xml=<a/>", 0, 4},
    };
    for (const auto& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<AskForAreaInfoMsg>(
            1002, [](AskForAreaInfoMsg& m) { SetText(m, "old"); }, "cuLoadAreaInfo",
            [&](const Request& r) { return Ok(r, c.body, kKv); }, sent, reply))
            << c.body;
        EXPECT_EQ(c.result, reply.result) << c.body;
        if (c.result == 0) {
            PavoOwnedText* t = dynamic_cast<PavoOwnedText*>(reply.record.get());
            ASSERT_NE(nullptr, t);
            EXPECT_EQ(c.length, t->length) << c.body;
        }
    }
}

TEST_F(VehicleRequests, AddChangeAndDeleteAreas)
{
    Request sent;
    Seen reply;
    const std::string points = std::string("1,2;3,4") + '\0' + "9,9";
    auto fill = [&](AreaRequestFields& a) {
        a.areaType = 2;
        strcpy(a.areaAttr, "fence");
        strcpy(a.areaName, "North gate");
        a.maxSpeed = 60;
        a.carLimit = 5;
        a.position.text.assign(points.begin(), points.end());
        a.position.length = int32_t(points.size());
    };
    const std::string tail = "&attribute=fence&name=North gate&speed=60&carLimit=5&count=11&Radius=0.000000"
                             "&startTime=&endtime=&OverSpeedTime=0&AreaAttr=0&data=1,2;3,4";
    ASSERT_TRUE(Exchange<AddAreaMsg>(
        1009,
        [&](AddAreaMsg& m) {
            fill(m);
            m.areaId = "X";
        },
        "cuSaveAreaInfo",
        [&](const Request& r) {
            return Ok(r, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n    "
                         "<id>A17</id>\n</body>\n");
        },
        sent, reply));
    // The separate-body request keeps the start line without a URI.
    EXPECT_EQ("POST  HTTP/1.1", RequestLine(sent));
    EXPECT_EQ("type=2&id=" + tail, sent.body);
    EXPECT_EQ(0, reply.result);
    AddAreaMsg* added = dynamic_cast<AddAreaMsg*>(reply.record.get());
    ASSERT_NE(nullptr, added);
    EXPECT_STREQ("A17", added->areaId.c_str());

    ASSERT_TRUE(Exchange<ModAreaMsg>(
        1011,
        [&](ModAreaMsg& m) {
            fill(m);
            m.areaId = "A17";
        },
        "cuSaveAreaInfo",
        [&](const Request& r) {
            return Ok(r, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n    "
                         "<id>Z99</id>\n</body>\n");
        },
        sent, reply));
    EXPECT_EQ("type=2&id=A17" + tail, sent.body);
    EXPECT_EQ(0, reply.result);
    ModAreaMsg* changed = dynamic_cast<ModAreaMsg*>(reply.record.get());
    ASSERT_NE(nullptr, changed);
    EXPECT_STREQ("A17", changed->areaId.c_str());

    ASSERT_TRUE(Exchange<DelAreaMsg>(
        1010, [](DelAreaMsg& m) { m.areaId = "A17"; }, "cuDeleteAreaInfo",
        [&](const Request& r) { return Ok(r, kEmptyBody); }, sent, reply));
    EXPECT_EQ("id=A17$", sent.body);
    EXPECT_EQ(0, reply.result);

    // An area name holding '&' would add pairs of its own: refused, not sent.
    int before = server.Count("cuSaveAreaInfo");
    ASSERT_TRUE(Ask<AddAreaMsg>(
        1009,
        [&](AddAreaMsg& m) {
            fill(m);
            strcpy(m.areaName, "a&speed=1");
        },
        reply));
    EXPECT_EQ(PAVO_RET_SERIALIZE_PDU_FAILED, reply.result);
    EXPECT_EQ(before, server.Count("cuSaveAreaInfo"));
}

TEST_F(VehicleRequests, RelationsGpsAndTimeRangesAsCountedData)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<UploadRelationMsg>(
        1012, [](UploadRelationMsg& m) { SetText(m, "BUS7:A17;BUS8:A2"); }, "cuModifyDevAreaInfos",
        [&](const Request& r) { return Ok(r, kEmptyBody); }, sent, reply));
    EXPECT_EQ("POST  HTTP/1.1", RequestLine(sent));
    EXPECT_EQ("count=16&data=BUS7:A17;BUS8:A2", sent.body);
    EXPECT_EQ(0, reply.result);

    ASSERT_TRUE(Exchange<DeviceGps2CmsMsg>(
        1025, [](DeviceGps2CmsMsg& m) { m.gpsData = "BUS7,31.2,121.5&fix=1"; }, "TrafficMsg",
        [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ(Addressed("TrafficMsg"), RequestLine(sent));
    EXPECT_EQ("type=200&count=21&data=BUS7,31.2,121.5&fix=1", sent.body);
    EXPECT_EQ(0, reply.result);

    ASSERT_TRUE(Exchange<SetAreaTimeRangeMsg>(
        1049,
        [](SetAreaTimeRangeMsg& m) {
            std::string range = std::string("A17:08-18") + '\0' + "junk";
            m.timeRange.text.assign(range.begin(), range.end());
            m.timeRange.length = int32_t(range.size());
        },
        "TrafficMsg", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ("type=202&count=9&data=A17:08-18", sent.body);
    EXPECT_EQ(0, reply.result);
}

TEST_F(VehicleRequests, DeviceRecordingAndOsdText)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<StartRecordMsg>(
        1018,
        [](StartRecordMsg& m) {
            m.channelId = "BUS7$1$0$2";
            m.recordType = 3;
        },
        "cuStartRecord", [&](const Request& r) { return Ok(r, kIdBody); }, sent, reply));
    EXPECT_EQ(Addressed("cuStartRecord"), RequestLine(sent));
    EXPECT_EQ("channelno=2&devid=BUS7&streamtype=3", sent.body);
    EXPECT_EQ(0, reply.result);
    ASSERT_TRUE(Exchange<StopRecordMsg>(
        1019, [](StopRecordMsg& m) { m.channelId = "BUS7$1$0$1"; }, "cuStopRecord",
        [&](const Request& r) { return ScriptedCms::Answer(r, 531, kIdBody); }, sent, reply));
    EXPECT_EQ("channelno=1&devid=BUS7", sent.body);
    EXPECT_EQ(1000531, reply.result);

    int before = server.Count("cuStartRecord") + server.Count("cuStopRecord");
    ASSERT_TRUE(Ask<StartRecordMsg>(
        1018, [](StartRecordMsg& m) { m.channelId = "BUS9$1$0$1"; }, reply));
    EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, reply.result);
    ASSERT_TRUE(Ask<StopRecordMsg>(
        1019, [](StopRecordMsg&) {}, reply));
    EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, reply.result);
    EXPECT_EQ(before, server.Count("cuStartRecord") + server.Count("cuStopRecord"));

    ASSERT_TRUE(Exchange<SetDeviceCfgInfoMsg>(
        1020,
        [](SetDeviceCfgInfoMsg& m) {
            strcpy(m.deviceId, "BUS7");
            m.configText = std::string(5000, 'o').c_str();
        },
        "cuOsdAlarm", [&](const Request& r) { return Ok(r, kEmptyBody); }, sent, reply));
    EXPECT_EQ(Addressed("cuOsdAlarm"), RequestLine(sent));
    EXPECT_EQ("channelno=0&id=BUS7&message=" + std::string(4095, 'o'), sent.body);
    EXPECT_EQ(0, reply.result);
}

TEST_F(VehicleRequests, FunctionMessagesToTheServerAreNotReplied)
{
    Request sent = SentOnly<DeviceRecord2PlatformMsg>(
        1023,
        [](DeviceRecord2PlatformMsg& m) {
            m.recDeviceId = "BUS7";
            m.values[0] = 12345;
            // The four values after the number are two 64-bit values, low half first.
            m.values[1] = -2;
            m.values[2] = 7;
            m.values[3] = 5;
            m.values[4] = -1;
        },
        "cuFunMessage");
    EXPECT_EQ(Addressed("cuFunMessage"), RequestLine(sent));
    EXPECT_EQ("code=2194&fromtype=7&totype=3&param1=34359738366&param2=18446744069414584325&msg2=123&msg1=BUS7",
              sent.body);

    sent = SentOnly<SaveClassChangeMsg>(
        1042,
        [](SaveClassChangeMsg& m) {
            m.value = -1;
            m.text1 = "not carried";
            m.text2 = std::string(40, 'a').c_str();
            m.text3 = std::string(40, 'b').c_str();
            m.text4 = "night shift";
        },
        "cuFunMessage");
    EXPECT_EQ("code=2174&fromtype=7&totype=3&param1=18446744073709551615&param2=0&msg2=night shift&msg1=" +
                  std::string(40, 'a') + "$" + std::string(22, 'b'),
              sent.body);
}

TEST_F(VehicleRequests, OsdTemplatesAndShortMessages)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<OperateOSDTemplatMsg>(
        1044,
        [](OperateOSDTemplatMsg& m) {
            m.operationType = 1;
            m.templateId = 5;
            m.name = "Welcome";
            m.messageType = 2;
            m.content = "Next stop: Park";
            m.memo = "route 7";
        },
        "CU_OSD_Operation", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ(Addressed("CU_OSD_Operation"), RequestLine(sent));
    EXPECT_EQ("type=1&tgID=5&name=Welcome&msgtype=2&content=Next stop: Park&memo=route 7", sent.body);
    EXPECT_EQ(0, reply.result);

    ASSERT_TRUE(Exchange<SendSMSMsg>(
        1047,
        [](SendSMSMsg& m) {
            m.userId = 9;
            m.content = "late 5 min";
            m.deviceCode = "BUS7";
            m.deviceName = "Bus 7";
            m.phone = "555-77";
            m.time = 1700000000;
        },
        "CU_SaveSMS", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ("id=0&userId=9&msgtype=2&content=late 5 min&deviceCode=BUS7&devName=Bus 7&phone=555-77&time=1700000000"
              "&IsSucceed=0&IsDelivery=0",
              sent.body);
    EXPECT_EQ(0, reply.result);

    // A content holding '&' would change the pairs: refused.
    ASSERT_TRUE(Ask<SendSMSMsg>(
        1047, [](SendSMSMsg& m) { m.content = "a&id=1"; }, reply));
    EXPECT_EQ(PAVO_RET_SERIALIZE_PDU_FAILED, reply.result);
}

TEST_F(VehicleRequests, OsdHistoryArrivesAsANotification)
{
    size_t from = CallbackCount();
    Request sent = SentOnly<GetHistoryOSDInfoMsg>(
        1046,
        [](GetHistoryOSDInfoMsg& m) {
            m.type = 1;
            m.beginTime = 1700000000;
            m.endTime = 0x1FFFFFFFFLL;
            m.deviceCode = "BUS7";
            m.nSequence = 9911;
        },
        "CU_Query_SMS");
    EXPECT_EQ(Addressed("CU_Query_SMS"), RequestLine(sent));
    EXPECT_EQ("type=1&begintime=1700000000&endtime=8589934591&deviceCode=BUS7", sent.body);
    const std::string history = "<SMS><Item t=\"1\">hello&bye</Item></SMS>";
    server.SendRaw(Ok(sent, history));
    Seen note;
    ASSERT_TRUE(WaitCallback(1046, PAVO_KIND_NOTIFY, note, 5000, from));
    EXPECT_EQ(9911, note.record->nSequence);
    GetHistoryOSDInfoMsg* r = dynamic_cast<GetHistoryOSDInfoMsg*>(note.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(int32_t(history.size()), r->answer.length);
    EXPECT_STREQ(history.c_str(), r->answer.text.data());
}

TEST_F(VehicleRequests, DataBaseType)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<GetDataBaseTypeMsg>(
        1050, [](GetDataBaseTypeMsg&) {}, "GetUserAuthority",
        [&](const Request& r) { return Ok(r, "<CU_GET_DB_TYPE>\n\t<DB_TYPE>2</DB_TYPE>\n</CU_GET_DB_TYPE>\n"); }, sent,
        reply));
    EXPECT_EQ(Addressed("GetUserAuthority"), RequestLine(sent));
    EXPECT_EQ("id=4001&type=3", sent.body);
    EXPECT_EQ(0, reply.result);
    GetDataBaseTypeMsg* r = dynamic_cast<GetDataBaseTypeMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(2, r->dataBaseType);
}

TEST_F(VehicleRequests, FilesOfMobileDevices)
{
    struct Case {
        int cmd;
        std::string body;
    } cases[] = {
        {1006, "id=4001&type=21&compresstype=0&filename=&_orgCode="},
        {1007, "id=4001&type=20&compresstype=0&filename=&_orgCode="},
        {1008, "id=4001&type=24&compresstype=0&filename=&_orgCode="},
        {1036, "id=4001&type=22&compresstype=0&filename=&_orgCode="},
        {1038, "id=0&type=201&compresstype=0&filename=REG-01&_orgCode="},
        {1039, "id=4001&type=304&compresstype=0&filename=&_orgCode="},
        {1040, "id=4001&type=305&compresstype=0&filename=&_orgCode="},
        {1045, "id=4001&type=23&compresstype=0&filename=&_orgCode="},
        {1048, "id=4001&type=307&compresstype=0&filename=A17&_orgCode="},
    };
    for (const Case& c : cases) {
        int before = server.Count("cuGetFile");
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(c.cmd);
        ASSERT_TRUE(msg) << c.cmd;
        PavoCBMessage* record = msg->GetInnerMsg();
        record->nSequence = entity->GetSequence();
        if (GetDevInfoByRegDevIdMsg* d = dynamic_cast<GetDevInfoByRegDevIdMsg*>(record))
            d->regDeviceId = "REG-01";
        if (AreaTimeRangeMsg* a = dynamic_cast<AreaTimeRangeMsg*>(record))
            a->areaId = "A17";
        ASSERT_EQ(0, msg->SendTo(replies.get(), cms, false));
        ASSERT_TRUE(server.WaitFor("cuGetFile", before + 1, 5000)) << c.cmd;
        EXPECT_EQ(c.body, LastSeen("cuGetFile").body) << c.cmd;
        EXPECT_EQ(Addressed("cuGetFile"), RequestLine(LastSeen("cuGetFile")));
    }
}

TEST_F(VehicleRequests, UploadPictureInformation)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<SaveUploadPictureInfoMsg>(
        26,
        [](SaveUploadPictureInfoMsg& m) {
            strcpy(m.channelId, "BUS7$1$0$2");
            m.operateTimeLow = 5;
            m.operateTimeHigh = 1;
            strcpy(m.operateReason, "door check");
            strcpy(m.alarmCode, "AL-3");
            strcpy(m.remark, "ok");
            strcpy(m.picUrl, "ftp://pics/1.jpg");
        },
        "UploadPicture",
        [&](const Request& r) {
            return Ok(r, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n    <dbId>PIC-881</dbId>\n</body>\n");
        },
        sent, reply));
    EXPECT_EQ(Addressed("UploadPicture"), RequestLine(sent));
    EXPECT_EQ("deviceId=BUS7&deviceName=Bus 7&unit_seq=0&chn_seq=2&chnName=Rear door&operateTime=4294967301"
              "&opratorId=4001&opratorName=admin&operateReason=door check&alarmCode=AL-3&remark=ok"
              "&picUrl=ftp://pics/1.jpg",
              sent.body);
    EXPECT_EQ(0, reply.result);
    SaveUploadPictureInfoMsg* r = dynamic_cast<SaveUploadPictureInfoMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_STREQ("PIC-881", r->dbId);

    int before = server.Count("UploadPicture");
    ASSERT_TRUE(Ask<SaveUploadPictureInfoMsg>(
        26, [](SaveUploadPictureInfoMsg& m) { strcpy(m.channelId, "X$1$0$1"); }, reply));
    EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, reply.result);
    EXPECT_EQ(before, server.Count("UploadPicture"));
}

TEST_F(VehicleRequests, TrafficReportsOfTheServer)
{
    size_t from = CallbackCount();
    server.Notify("TrafficMsg", "type=1&count=3&data=ignored");
    server.Notify("TrafficMsg", "type=2&count=3&data=4G:12MB&roaming=0");
    Seen note;
    Dev3GFlowInfoMsg* flow = Note<Dev3GFlowInfoMsg>(1037, from, note);
    ASSERT_NE(nullptr, flow);
    EXPECT_EQ(3, flow->value);
    EXPECT_STREQ("4G:12MB&roaming=0", flow->flowInfo.text.data());
    EXPECT_EQ(17, flow->flowInfo.length);

    // param1 4294967307 = 1 << 32 | 11; param2 18446744073709551594 = -22.
    server.Notify("CFL_CU_TRAFFICMSG", "code=65535&fromtype=3&totype=7&param1=4294967307&param2=18446744073709551594"
                                       "&param3=33&msg1=BUS7&msg2=5");
    DeviceRecordUploadResultMsg* up = Note<DeviceRecordUploadResultMsg>(1043, from, note);
    ASSERT_NE(nullptr, up);
    EXPECT_STREQ("BUS7", up->recDeviceId.c_str());
    EXPECT_EQ(5, up->values[0]);
    EXPECT_EQ(11, up->values[1]);
    EXPECT_EQ(1, up->values[2]);
    EXPECT_EQ(-22, up->values[3]);
    EXPECT_EQ(-1, up->values[4]);
    EXPECT_EQ(-1, up->result1);
    EXPECT_EQ(33, up->result2);
    // The type-1 report produced nothing.
    int flows = 0;
    {
        std::lock_guard<std::mutex> l(cbMutex);
        for (size_t i = from; i < callbacks.size(); ++i)
            flows += callbacks[i].cmd == 1037;
    }
    EXPECT_EQ(1, flows);
}

TEST_F(VehicleRequests, FunctionMessagesOfTheServer)
{
    size_t from = CallbackCount();
    // 530: the module asks for the OSD templates by itself; the answer reaches the callback.
    int before = server.Count("cuGetFile");
    server.Notify("cuFunMessage", "code=530&fromtype=3&totype=7&param1=0&param2=0&msg2=&msg1=");
    ASSERT_TRUE(server.WaitFor("cuGetFile", before + 1, 5000));
    Request asked = LastSeen("cuGetFile");
    EXPECT_EQ("id=4001&type=23&compresstype=0&filename=&_orgCode=", asked.body);
    server.SendRaw(Ok(asked, "<Templates/>"));
    Seen answer;
    ASSERT_TRUE(WaitCallback(1045, PAVO_KIND_RESPONSE, answer, 5000, from));

    server.Notify("cuFunMessage", "code=534&fromtype=3&totype=7&param1=0&param2=0&msg2=&msg1=A17");
    ASSERT_TRUE(server.WaitFor("cuGetFile", before + 2, 5000));
    EXPECT_EQ("id=4001&type=307&compresstype=0&filename=A17&_orgCode=", LastSeen("cuGetFile").body);

    server.Notify("cuFunMessage", "code=2175&fromtype=3&totype=7&param1=4294967298&param2=0&msg2=day&msg1=night");
    Seen note;
    SaveClassChangeMsg* shift = Note<SaveClassChangeMsg>(1042, from, note);
    ASSERT_NE(nullptr, shift);
    EXPECT_EQ(2, shift->value);
    EXPECT_STREQ("day", shift->text2.c_str());
    EXPECT_STREQ("night", shift->text3.c_str());

    server.Notify("cuFunMessage", "code=875&fromtype=3&totype=7&param1=0&param2=0&msg2=&msg1=42");
    ASSERT_TRUE(WaitCallback(1057, PAVO_KIND_NOTIFY, note, 5000, from));
    EXPECT_EQ(42, dynamic_cast<NotifyScheduleChangeMsg*>(note.record.get())->line);

    server.Notify("cuFunMessage", "code=877&fromtype=3&totype=7&param1=0&param2=0&msg2=&msg1=not json");
    server.Notify("cuFunMessage", "code=877&fromtype=3&totype=7&param1=0&param2=0&msg2=&msg1="
                                  "{\"params\":{\"LineID\":7,\"DeviceCode\":\"BUS7\",\"State\":2,\"PlanID\":9,"
                                  "\"LineType\":1}}");
    NotifyScheduleStateChangeMsg* state = Note<NotifyScheduleStateChangeMsg>(1058, from, note);
    ASSERT_NE(nullptr, state);
    EXPECT_EQ(7, state->lineId);
    EXPECT_STREQ("BUS7", state->deviceCode.c_str());
    EXPECT_EQ(2, state->state);
    EXPECT_EQ(9, state->planId);
    EXPECT_EQ(1, state->lineType);
    // The message that is not JSON made none.
    int states = 0;
    {
        std::lock_guard<std::mutex> l(cbMutex);
        for (size_t i = from; i < callbacks.size(); ++i)
            states += callbacks[i].cmd == 1058;
    }
    EXPECT_EQ(1, states);
}

// The waiting lookup of a registered device returns with the file the server
// sent, and the answer goes to the waiting caller only, not to the callbacks;
// without the wait the answer comes through the callbacks.
TEST_F(VehicleRequests, WaitingRegisteredDeviceLookupReturnsTheFile)
{
    RegisterFuncModules();
    IPavoExtra_M* facade = dynamic_cast<IPavoExtra_M*>(entity->GetFuncMdl(PAVO_FUNC_EXTRA_M));
    ASSERT_NE(nullptr, facade);
    const std::string file = "<Device id=\"D4\" name=\"gate\"/>";
    for (bool wait : {true, false}) {
        SCOPED_TRACE(wait);
        int before = server.Count("cuGetFile");
        std::future<void> served = std::async(std::launch::async, [&] {
            if (server.WaitFor("cuGetFile", before + 1, 5000))
                server.SendRaw(Ok(LastSeen("cuGetFile"), file, kKv));
        });
        size_t heard = CallbackCount();
        std::string answer = "old";
        auto start = std::chrono::steady_clock::now();
        int seq = facade->GetDevInfoByRegDevId("REG-02", answer, wait);
        served.get();
        EXPECT_GT(seq, 0);
        EXPECT_EQ("id=0&type=201&compresstype=0&filename=REG-02&_orgCode=", LastSeen("cuGetFile").body);
        if (wait) {
            EXPECT_EQ(file, answer);
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
            ASSERT_TRUE(FlushCallbacks());
            std::lock_guard<std::mutex> l(cbMutex);
            for (size_t i = heard; i < callbacks.size(); ++i)
                EXPECT_NE(PAVO_CMD_GET_DEV_INFO_BY_REG_DEV_ID, callbacks[i].cmd);
        } else {
            EXPECT_EQ("", answer);
            Seen reply;
            ASSERT_TRUE(WaitCallback(PAVO_CMD_GET_DEV_INFO_BY_REG_DEV_ID, PAVO_KIND_RESPONSE, reply, 10000, heard));
            EXPECT_EQ(0, reply.result);
            EXPECT_EQ(seq, reply.record->nSequence);
            EXPECT_STREQ(file.c_str(), dynamic_cast<GetDevInfoByRegDevIdMsg*>(reply.record.get())->answer.c_str());
        }
    }
}
