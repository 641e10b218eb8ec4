// The alarm server client against a scripted alarm server: the bytes of each
// request (written out by hand below), the requests refused before anything
// is sent, what the answers fill in, the alarms the server sends, and the
// session's login, heart-beat, loss and reconnection on a hand-driven clock.
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "CmsFixture.h"
#include "ManualTimers.h"
#include "WaitUntil.h"
#include "sdk/Module/ADSClientMdl.h"
#include "sdk/Src/PavoRet.h"

using namespace cmstest;
using namespace Pavo;

namespace {

// One device with an encoder unit, an alarm input, a door, a voice channel
// and two dynamic units (the second holds channel 3).
const char kOrg[] = R"(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="Site" modifytime="1735000000" deptype="1" depsort="0" isPlatform="1">
    <Device id="4000001"/>
  </Department>
  <Devices MaxDevID="4000001">
    <Device id="4000001" type="65537" name="Yard Encoder" ip="127.0.0.1" port="37801" user="admin" status="1" unitnum="6">
      <UnitNodes type="1" index="0" channelnum="2" streamType="1" subType="1">
        <Channel id="4000001$1$0$1" name="Yard 1" status="1" channelType="1"/>
        <Channel id="4000001$1$0$2" name="Yard 2" status="1" channelType="1"/>
      </UnitNodes>
      <UnitNodes type="3" index="0">
        <Channel id="4000001$3$0$1" name="Fence" status="1" alarmType="1" alarmLevel="1"/>
      </UnitNodes>
      <UnitNodes type="7" index="0" DoorController="1">
        <Channel id="4000001$7$0$1" name="Gate" status="1"/>
      </UnitNodes>
      <UnitNodes type="8" index="0" voiceip="127.0.0.1" voiceport="5" statusport="6" voiceclientip="">
        <Channel id="4000001$8$0$1" name="Speaker" status="1"/>
      </UnitNodes>
      <UnitNodes type="10" index="0" dynType="3" name="Sensors A" code="a" desc="">
        <Channel id="4000001$10$0$1" name="Smoke" status="1"/>
      </UnitNodes>
      <UnitNodes type="10" index="1" dynType="3" name="Sensors B" code="b" desc="">
        <Channel id="4000001$10$1$3" name="Heat" status="1"/>
      </UnitNodes>
    </Device>
  </Devices>
</Organization>
)";

const char kEmptyAnswer[] = "<body><useless></useless></body>";

struct Reply {
    int status = 200;
    std::string body = kEmptyAnswer;
    std::string type = "text/xml";
};

// A server request of the operation with the body as it is.
std::string ServerRequest(int port, const std::string& operation, const std::string& body, const char* type,
                          unsigned sequence)
{
    return "POST http://127.0.0.1:" + std::to_string(port) + "/" + operation +
           " HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\nContent-Type: " + type +
           "\r\nCFL_Asynch:operation=" + operation + "&session=77&sequence=" + std::to_string(sequence) +
           "&unit=ADS&id=0\r\n\r\n" + body;
}

// A little-endian 32-bit number as four bytes.
std::string Le32(uint32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[size_t(i)] = char((v >> (8 * i)) & 0xff);
    return s;
}

class AdsTest : public CmsFixture {
protected:
    void SetUp() override
    {
        CmsFixture::SetUp();
        std::string org = kOrg;
        ASSERT_EQ(0, entity->GetGroupParser(2)->LoadBuffer(&org[0], int(org.size()), 0));
        peer.script = [this](const Request& r, int& status, std::string& body, std::string& type) {
            std::lock_guard<std::mutex> l(scriptMutex);
            if (r.operation == "Login" && !answerLogin) {
                status = 0;
                return true;
            }
            auto it = answers.find(r.operation);
            Reply reply = it == answers.end() ? Reply() : it->second;
            status = reply.status;
            body = reply.body;
            type = reply.type;
            return true;
        };
        // Answers that must hold their fields to be read at all.
        Answer("cuQueryAlarmCount", 200, "<result count=\"0\"/>");
        Answer("CU_QueryAllAlarmCount", 200, "<body><count>0</count></body>");
        Answer("QueryDoorInAndOut", 200, "<body><inDoorCount>0</inDoorCount><outDoorCount>0</outDoorCount></body>");
        ASSERT_GT(peer.Start(), 0);
        ads = qbx::DRef<ADSClientMdl>::adopt(new ADSClientMdl(entity));
        ServerClientSetup setup;
        setup.engine = entity->GetNetEngine();
        setup.clientId = 4001;
        setup.loginText = LoginText();
        setup.timers = &timers;
        ads->Configure(setup);
        ads->SetThreadName("adsMdl");
        ads->Start();
        AddServer("ads-t", peer.Port());
        ASSERT_TRUE(WaitUntil([&] { return ads->IsLoggedIn("ads-t"); }));
        ADSReportAlarmMsg probe;
        ASSERT_GT(ListenToCategoryOf(probe), 0);
        // The empty subscription that follows the login.
        ASSERT_TRUE(peer.WaitFor("SetAlarmEnable", 1, 10000));
    }
    void TearDown() override
    {
        if (ads.get())
            ads->StopMdl();
        peer.Kill();
        CmsFixture::TearDown();
    }
    virtual std::string LoginText() { return "operator7"; }
    void AddServer(const char* id, int port)
    {
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_SEVER_CHANGE_NOTIFY);
        SeverChangeNotifyMsg* change = dynamic_cast<SeverChangeNotifyMsg*>(note->GetInnerMsg());
        change->nChangeKind = 1;
        qbx::DStr::strcpy_x(change->szServerId, sizeof change->szServerId, id);
        PavoServerEntry entry;
        qbx::DStr::strcpy_x(entry.serverId, sizeof entry.serverId, id);
        qbx::DStr::strcpy_x(entry.serverIp, sizeof entry.serverIp, "127.0.0.1");
        entry.serverPort = port;
        change->servers.push_back(entry);
        note->SendTo(nullptr, ads.get(), true);
    }
    void Answer(const std::string& operation, int status, const std::string& body = kEmptyAnswer,
                const std::string& type = "text/xml")
    {
        std::lock_guard<std::mutex> l(scriptMutex);
        answers[operation] = {status, body, type};
    }

    // Sends msg; the request of the operation the server saw.
    bool Sent(const qbx::DRef<PavoMessage>& msg, const std::string& operation, Request& seen)
    {
        const int before = peer.Count(operation);
        if (msg->SendTo(replies.get(), ads.get(), false) != 0 || !peer.WaitFor(operation, before + 1, 10000))
            return false;
        int n = 0;
        for (const Request& q : peer.Seen())
            if (q.operation == operation && n++ == before)
                seen = q;
        return true;
    }
    // The answer msg got (the module answers refusals itself).
    bool Answered(const qbx::DRef<PavoMessage>& msg, Seen& out, int ms = 10000)
    {
        return replies->WaitForRecord(msg->GetInnerMsg(), out, ms, 0);
    }
    int Result(const qbx::DRef<PavoMessage>& msg)
    {
        if (msg->SendTo(replies.get(), ads.get(), false) != 0)
            return -998;
        Seen out;
        return Answered(msg, out) ? out.result : -999;
    }
    std::string Head(const std::string& operation) const
    {
        return "POST http://127.0.0.1:" + std::to_string(peer.Port()) + "/" + operation + " HTTP/1.1\r\n";
    }

    ManualTimers timers;
    ScriptedCms peer;
    qbx::DRef<ADSClientMdl> ads;
    std::mutex scriptMutex;
    std::map<std::string, Reply> answers;
    bool answerLogin = true;
};

} // namespace

TEST_F(AdsTest, TheLoginAndItsEmptySchemeGoOutWrittenAsTheServerReadsThem)
{
    std::vector<Request> seen = peer.Seen();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ("Login", seen[0].operation);
    EXPECT_EQ(0u, seen[0].head.find(Head("Login")));
    EXPECT_EQ("Expires=0&Param=0&userId=&mac=", seen[0].body);
    EXPECT_EQ("OP_CLIENT", seen[0].unit);
    EXPECT_EQ(4001u, seen[0].id);
    // After the answer: the session value of the answer is stamped.
    EXPECT_EQ("SetAlarmEnable", seen[1].operation);
    EXPECT_EQ(77u, seen[1].session);
    const std::string empty = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Alarm />\n";
    EXPECT_EQ("size=" + std::to_string(empty.size()) + "&xml=" + empty, seen[1].body);
    EXPECT_NE(std::string::npos, seen[1].head.find("Content-Type: application/octet-stream\r\n")) << seen[1].head;
}

TEST_F(AdsTest, EachRequestCarriesTheFieldsOfItsRecord)
{
    const std::string level = "&alarmLevel=16&source=1&devtype=1";
    struct Case {
        const char* what;
        const char* operation;
        bool line; // addressed to the server
        std::function<qbx::DRef<PavoMessage>(AdsTest&)> make;
        std::string body;
    } cases[] = {
        {"query, level 16: handle 5", "cuQueryAlarm", true,
         [](AdsTest& t) {
             return t.Make<QueryAlarmMsg>(PAVO_CMD_QUERY_ALARM, [](QueryAlarmMsg& r) {
                 strcpy(r.stCondition.szChannelId, "4000001$1$0$2");
                 r.stCondition.nStartTime = 0x100000000LL + 1000;
                 r.stCondition.nEndTime = 2000;
                 r.stCondition.nAlarmType = 1;
                 r.nFirstNo = 3;
                 r.nCount = 10;
             });
         },
         "userId=4001&devid=4000001&channelno=2&startTime=1000&endtime=2000" + level +
             "&type=1&channelAlarmType=0&planname=&firstNo=3&count=10&handle=5"},
        {"query, level all ones", "cuQueryAlarm", true,
         [](AdsTest& t) {
             return t.Make<QueryAlarmMsg>(PAVO_CMD_QUERY_ALARM, [](QueryAlarmMsg& r) {
                 strcpy(r.stCondition.szChannelId, "4000001$3$0$1");
                 r.stCondition.nDealState = -1;
                 r.stCondition.nAlarmType = 110;
                 strcpy(r.szPlanName, "night");
             });
         },
         "userId=4001&devid=4000001&channelno=1&startTime=0&endtime=0&alarmLevel=0&source=1&devtype=1"
         "&type=110&channelAlarmType=0&planname=night&firstNo=0&count=0&handle=-1"},
        {"extended query of every channel: only handle 5", "cuQueryAlarmEx", true,
         [](AdsTest& t) {
             return t.Make<QueryAlarmMsg>(PAVO_CMD_QUERY_ALARM, [](QueryAlarmMsg& r) {
                 r.stCondition.nExQuery = 1;
                 r.stCondition.nAlarmType = 7;
                 r.nCount = 9;
             });
         },
         "userId=0&devid=&channelno=4294967295&startTime=0&endtime=4294967295&alarmLevel=0&source=0"
         "&devtype=4294967295&type=0&channelAlarmType=0&planname=&firstNo=0&count=0&handle=5&handle_user="
         "&handle_date=0&handle_message="},
        {"count of a channel", "cuQueryAlarmCount", true,
         [](AdsTest& t) {
             return t.Make<QueryAlarmCountMsg>(PAVO_CMD_QUERY_ALARM_COUNT, [](QueryAlarmCountMsg& r) {
                 strcpy(r.stCondition.szChannelId, "4000001$10$1$3");
                 r.stCondition.nAlarmType = 1850;
                 r.stCondition.nStartTime = 5;
                 r.stCondition.nEndTime = 6;
                 r.nType = 2;
             });
         },
         "userId=4001&devid=4000001&channelno=3&startTime=5&endtime=6" + level + "&alarmtype=1850&type=2&planname=&"},
        {"count over every channel", "cuQueryAlarmCount", true,
         [](AdsTest& t) {
             return t.Make<QueryAlarmCountMsg>(PAVO_CMD_QUERY_ALARM_COUNT, [](QueryAlarmCountMsg& r) {
                 strcpy(r.stCondition.szChannelId, "no such channel");
                 r.stCondition.bDetail = 1;
                 r.stCondition.nDealState = 8;
             });
         },
         "userId=4001&devid=&channelno=0&startTime=0&endtime=0&alarmLevel=8&source=1&devtype=1"
         "&alarmtype=4294967295&type=0&planname=&"},
        {"scheme change", "NotifyAlarmSchemeChange", true,
         [](AdsTest& t) {
             return t.Make<NotifySchemeInvalidateMsg>(PAVO_CMD_NOTIFY_SCHEME_INVALIDATE,
                                                      [](NotifySchemeInvalidateMsg& r) {
                                                          r.nSchemeId = 0x200000001LL;
                                                          r.nNotifyType = 3;
                                                      });
         },
         "SchemeID=8589934593&NotifyType=3&State=2"},
        {"confirmation with the login text as user", "cuAlarmUpdate", true,
         [](AdsTest& t) {
             return t.Make<ConfirmAlarmMsg>(PAVO_CMD_CONFIRM_ALARM, [](ConfirmAlarmMsg& r) {
                 strcpy(r.stParam.szChannelId, "4000001$7$0$1");
                 r.stParam.nAlarmType = 41;
                 r.stParam.nAlarmTime = 100;
                 r.stParam.nConfirmTime = 200;
                 strcpy(r.stParam.szMessage, "checked");
                 strcpy(r.stParam.szAlarmId, "A-9");
                 strcpy(r.stParam.szUserName, "record user");
                 r.stParam.nNewLevel = 4;
             });
         },
         "channelno=1&devid=4000001&type=41&status=1&alarmLevel=16&alarmTime=100&userId=4001&username=operator7"
         "&confirmTime=200&alarmNewLevel=4&alarmId=A-9&message=checked"},
        {"confirmation only", "CU_AlarmUpdateConfirm", true,
         [](AdsTest& t) {
             return t.Make<ConfirmAlarmMsg>(PAVO_CMD_CONFIRM_ALARM, [](ConfirmAlarmMsg& r) {
                 strcpy(r.stParam.szChannelId, "4000001$3$0$1");
                 r.stParam.nAlarmType = 2;
                 r.stParam.bConfirmOnly = 1;
                 r.stParam.nAlarmTime = 100;
                 r.stParam.nConfirmTime = 0x100000000LL;
                 strcpy(r.stParam.szMessage, "seen");
                 strcpy(r.stParam.szAlarmId, "not sent");
             });
         },
         "deviceId=4000001&channel=1&type=2&status=1&alarmLevel=16&alarmTime=100&confirmTime=4294967296"
         "&message=seen&userId=4001&alarmId=&alarmNewLevel=0"},
        {"door counts", "QueryDoorInAndOut", true,
         [](AdsTest& t) {
             return t.Make<QueryDoorInAndOutMsg>(PAVO_CMD_QUERY_DOOR_IN_AND_OUT, [](QueryDoorInAndOutMsg& r) {
                 strcpy(r.szDepId, "001");
                 r.nTimeBegin = 10;
                 r.nTimeEnd = 20;
             });
         },
         "szDepId=001&timeBegin=10&timeEnd=20"},
        {"door counts of every department", "QueryDoorInAndOut", true,
         [](AdsTest& t) {
             return t.Make<QueryDoorInAndOutMsg>(PAVO_CMD_QUERY_DOOR_IN_AND_OUT,
                                                 [](QueryDoorInAndOutMsg& r) { r.nTimeEnd = 20; });
         },
         "timeBegin=0&timeEnd=20"},
        {"client alarm", "CU_ClientAlarm", true,
         [](AdsTest& t) {
             return t.Make<ClientAlarmToServerMsg>(PAVO_CMD_CLIENT_ALARM_TO_SERVER, [](ClientAlarmToServerMsg& r) {
                 strcpy(r.szChannelId, "4000001$1$0$1");
                 r.nAlarmType = 300;
                 r.nAlarmTime = 77;
                 strcpy(r.szMessage, "panic button");
             });
         },
         "deviceId=4000001&messageData=panic button&type=300&status=1&channel=1&alarmTime=77&clientID=4001"},
        {"video alarms", "CU_QueryAllAlarm", true,
         [](AdsTest& t) {
             return t.Make<TodayVideoAlarmMsg>(PAVO_CMD_TODAY_VIDEO_ALARM, [](TodayVideoAlarmMsg& r) {
                 r.nStartTime = 1;
                 r.nEndTime = 2;
                 r.nDealStateMask = 16;
                 r.nType = 5;
                 r.nAlarmLevel = 3;
                 r.nFirstNo = 4;
                 r.nCount = 500;
                 r.strDevIds = "4000001";
                 r.strChannelIds = "4000001$1$0$1,4000001$1$0$2";
                 r.nOrderType = 1;
             });
         },
         "userId=4001&devid=&channelno=-1&startTime=1&endtime=2&alarmLevel=3&source=1&devtype=2&type=5"
         "&channelAlarmType=-1&firstNo=4&dealState=5&devId_n=4000001&alarmType_n=&channelAlarmType_n="
         "&handleUser_n=&dealState_n=&level_n=&channelId_n=4000001$1$0$1,4000001$1$0$2&orderType=1&structType=0"
         "&count=500"},
        {"video alarm count", "CU_QueryAllAlarmCount", true,
         [](AdsTest& t) {
             return t.Make<VideoAlarmCountMsg>(PAVO_CMD_VIDEO_ALARM_COUNT, [](VideoAlarmCountMsg& r) {
                 r.nDealStateMask = 0;
                 strcpy(r.szPlanName, "p");
             });
         },
         "userId=4001&channelno=-1&startTime=0&endtime=0&alarmLevel=-1&source=1&devtype=2&planname=p"
         "&dealState=0&devId_n=&alarmType_n=&channelAlarmType_n=&handleUser_n=&dealState_n=&level_n="
         "&channelId_n=&orderType=-1"},
        {"capacity", "cuOption", false,
         [](AdsTest& t) {
             return t.Make<SetAlarmAcceptCapacityMsg>(PAVO_CMD_SET_ALARM_ACCEPT_CAPACITY,
                                                      [](SetAlarmAcceptCapacityMsg& r) { r.nCount = 30; });
         },
         "<?xml version=\"1.0\"?>\n<AlarmCapacity>\n\t<Accept>1</Accept>\n\t<Count>30</Count>\n</AlarmCapacity>\n"},
        {"picture path", "cuOption", false,
         [](AdsTest& t) {
             return t.Make<AlarmPicPathMsg>(PAVO_CMD_ALARM_PIC_PATH, [](AlarmPicPathMsg& r) {
                 strcpy(r.szAlarmId, "A-1");
                 strcpy(r.szPicPath, "pics/a1.jpg");
             });
         },
         "<?xml "
         "version=\"1.0\"?>\n<UpdateAlarmPicPath>\n\t<AlarmId>A-1</AlarmId>\n\t<PicPath>pics/a1.jpg</PicPath>\n</"
         "UpdateAlarmPicPath>\n"},
        {"stored alarms by option", "cuOption", false,
         [](AdsTest& t) {
             return t.Make<QueryZhAlarmMsg>(PAVO_CMD_QUERY_ZH_ALARM, [](QueryZhAlarmMsg& r) {
                 r.stCondition.nStartTime = 0x100000000LL;
                 r.stCondition.nEndTime = 0x100000010LL;
                 r.nAlarmType = 6;
                 r.nFirstNum = 1;
                 r.nQueryCount = 20;
                 r.nDbsn = 2;
             });
         },
         "<?xml "
         "version=\"1.0\"?>\n<QueryZhAlarm>\n\t<AlarmType>6</AlarmType>\n\t<dbsn>2</dbsn>\n\t<endTime>4294967312</"
         "endTime>\n"
         "\t<firstNum>1</firstNum>\n\t<queryCount>20</queryCount>\n\t<startTime>4294967296</startTime>\n"
         "</QueryZhAlarm>\n"},
    };
    for (const Case& c : cases) {
        Request seen;
        qbx::DRef<PavoMessage> msg = c.make(*this);
        ASSERT_TRUE(Sent(msg, c.operation, seen)) << c.what;
        EXPECT_EQ(c.body, seen.body) << c.what;
        EXPECT_EQ(77u, seen.session) << c.what;
        if (c.line)
            EXPECT_EQ(0u, seen.head.find(Head(c.operation))) << c.what << "\n" << seen.head;
        else
            EXPECT_EQ(0u, seen.head.find("POST http://:0/" + std::string(c.operation) + " HTTP/1.1\r\n"))
                << c.what << "\n"
                << seen.head;
        Seen answer;
        EXPECT_TRUE(Answered(msg, answer)) << c.what;
    }
}

TEST_F(AdsTest, ATransferCarriesTheAlarmAndItsDataInBase64)
{
    qbx::DRef<PavoMessage> msg = Make<ADSTransferAlarmMsg>(PAVO_CMD_ADS_TRANSFER_ALARM, [](ADSTransferAlarmMsg& r) {
        strcpy(r.szSourceId, "4000001$3$0$1");
        r.nAlarmType = 111;
        strcpy(r.szAlarmId, "T-1");
        strcpy(r.szChannelName, "Fence");
        r.nAlarmTime = 1700000000;
        r.nLevel = 2;
        strcpy(r.szMessage, "12-34");
        const char data[] = {'a', 'b', 'c'};
        r.data.Set(data, 3);
        strcpy(r.szUserName, "carol");
        r.nDstId = 9;
        r.nHandle = 1;
        strcpy(r.szCheckMessage, "look");
    });
    Request seen;
    ASSERT_TRUE(Sent(msg, "cuTransferAlarm", seen));
    EXPECT_EQ("srcId=4001&username=carol&dstId=9&handle=1&alarmChkMessage=look&AlarmID=T-1&DeviceID=4000001"
              "&DeviceName=Yard Encoder&Channel=1&ChannelName=Fence&Coding=&Type=111&channelAlarmType=0&Status=1"
              "&Time=1700000000&DeviceType=0&AlarmLevel=2&Message=12-34&count=4&data=YWJj&picDataLen=0&picData="
              "&retransCount=0&",
              seen.body);
    // The separately built body goes behind a request line without address.
    EXPECT_EQ(0u, seen.head.find("POST  HTTP/1.1\r\n")) << seen.head;
    EXPECT_NE(std::string::npos, seen.head.find("Content-Type: application/octet-stream\r\n")) << seen.head;
}

TEST_F(AdsTest, RequestsThatDoNotFitTheirChannelAreRefusedBeforeSending)
{
    auto query = [this](const char* channel, int type, int ex) {
        return Make<QueryAlarmMsg>(PAVO_CMD_QUERY_ALARM, [=](QueryAlarmMsg& r) {
            strcpy(r.stCondition.szChannelId, channel);
            r.stCondition.nAlarmType = type;
            r.stCondition.nExQuery = ex;
        });
    };
    auto count = [this](const char* channel, int type) {
        return Make<QueryAlarmCountMsg>(PAVO_CMD_QUERY_ALARM_COUNT, [=](QueryAlarmCountMsg& r) {
            strcpy(r.stCondition.szChannelId, channel);
            r.stCondition.nAlarmType = type;
        });
    };
    auto transfer = [this](const char* channel, int type) {
        return Make<ADSTransferAlarmMsg>(PAVO_CMD_ADS_TRANSFER_ALARM, [=](ADSTransferAlarmMsg& r) {
            strcpy(r.szSourceId, channel);
            r.nAlarmType = type;
        });
    };
    auto confirm = [this](const char* channel, int type) {
        return Make<ConfirmAlarmMsg>(PAVO_CMD_CONFIRM_ALARM, [=](ConfirmAlarmMsg& r) {
            strcpy(r.stParam.szChannelId, channel);
            r.stParam.nAlarmType = type;
        });
    };
    struct Case {
        const char* what;
        qbx::DRef<PavoMessage> msg;
        int result;
    } cases[] = {
        {"alarm input, type 110: the query takes it", query("4000001$3$0$1", 110, 0), 0},
        {"alarm input, type 110: not the extended query", query("4000001$3$0$1", 110, 1), PAVO_RET_ALARMTYPE_NOT_MATCH},
        {"alarm input, type 110: not the count", count("4000001$3$0$1", 110), PAVO_RET_ALARMTYPE_NOT_MATCH},
        {"encoder, type 2", query("4000001$1$0$1", 2, 0), PAVO_RET_ALARMTYPE_NOT_MATCH},
        {"door, type 39", query("4000001$7$0$1", 39, 0), PAVO_RET_ALARMTYPE_NOT_MATCH},
        {"voice, type 1907: the query takes it", query("4000001$8$0$1", 1907, 0), 0},
        {"voice: no extended query", query("4000001$8$0$1", 1907, 1), PAVO_RET_UNKNOW_CHANNEL},
        {"voice: no count", count("4000001$8$0$1", 1907), PAVO_RET_UNKNOW_CHANNEL},
        {"dynamic, type 1850: counted", count("4000001$10$1$3", 1850), 0},
        {"unknown channel", query("4000001$1$0$9", 1, 0), PAVO_RET_UNKNOW_CHANNEL},
        {"no such unit type", query("4000001$4$0$1", 1, 0), PAVO_RET_UNKNOW_CHANNEL},
        {"transfer of an encoder alarm of type 2", transfer("4000001$1$0$1", 2), PAVO_RET_ALARMTYPE_NOT_MATCH},
        {"transfer from a dynamic channel", transfer("4000001$10$0$1", 20), PAVO_RET_UNKNOW_CHANNEL},
        {"confirmation of type 2 looks in the alarm inputs", confirm("4000001$1$0$1", 2), PAVO_RET_UNKNOW_CHANNEL},
        {"confirmation of type 1 of an encoder channel", confirm("4000001$1$0$1", 1), 0},
    };
    for (const Case& c : cases) {
        size_t before = peer.Seen().size();
        EXPECT_EQ(c.result, Result(c.msg)) << c.what;
        if (c.result != 0)
            EXPECT_EQ(before, peer.Seen().size()) << c.what;
        else
            EXPECT_EQ(before + 1, peer.Seen().size()) << c.what;
    }
}

TEST_F(AdsTest, AnswersFillTheirRecords)
{
    // Query: whole 4776-byte records only; type 201 to 299: 4544-byte records.
    Answer("cuQueryAlarm", 200, std::string(9551, 'x'), "application/octet-stream");
    qbx::DRef<PavoMessage> query = Make<QueryAlarmMsg>(PAVO_CMD_QUERY_ALARM, [](QueryAlarmMsg& r) {
        strcpy(r.stCondition.szChannelId, "4000001$1$0$1");
        r.stCondition.nAlarmType = 5;
    });
    ASSERT_EQ(0, Result(query));
    QueryAlarmMsg* q = dynamic_cast<QueryAlarmMsg*>(query->GetInnerMsg());
    EXPECT_EQ(1, q->nRecordCount);
    EXPECT_EQ(4776u, q->pRecords.size());
    EXPECT_TRUE(q->pTypeRecords.empty());
    qbx::DRef<PavoMessage> typed = Make<QueryAlarmMsg>(PAVO_CMD_QUERY_ALARM, [](QueryAlarmMsg& r) {
        strcpy(r.stCondition.szChannelId, "4000001$1$0$1");
        r.stCondition.nAlarmType = 205;
    });
    ASSERT_EQ(0, Result(typed));
    q = dynamic_cast<QueryAlarmMsg*>(typed->GetInnerMsg());
    EXPECT_EQ(2, q->nRecordCount);
    EXPECT_EQ(2u * 4544, q->pTypeRecords.size());

    // Extended query: one 5096-byte slot per record, longer ones cut.
    Answer("cuQueryAlarmEx", 200, Le32(4 + 3 + 4 + 6000) + Le32(3) + "abc" + Le32(6000) + std::string(6000, 'y'),
           "application/octet-stream");
    qbx::DRef<PavoMessage> ex =
        Make<QueryAlarmMsg>(PAVO_CMD_QUERY_ALARM, [](QueryAlarmMsg& r) { r.stCondition.nExQuery = 1; });
    ASSERT_EQ(0, Result(ex));
    q = dynamic_cast<QueryAlarmMsg*>(ex->GetInnerMsg());
    ASSERT_EQ(2, q->nRecordCount);
    ASSERT_EQ(2u * 5096, q->pExRecords.size());
    EXPECT_EQ("abc", std::string(reinterpret_cast<const char*>(&q->pExRecords[0]), 3));
    EXPECT_EQ(0, q->pExRecords[3]);
    EXPECT_EQ('y', q->pExRecords[5096 + 5095]);

    // Count over every channel: total and the first seven items of the list.
    Answer("cuQueryAlarmCount", 200,
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?><result count=\"40\"><plan name=\"1\"/><plan name=\"2\"/>"
           "<plan name=\"3\"/><plan name=\"4\"/><plan name=\"5\"/><plan name=\"6\"/><plan name=\"7\"/>"
           "<plan name=\"8\"/></result>");
    qbx::DRef<PavoMessage> count =
        Make<QueryAlarmCountMsg>(PAVO_CMD_QUERY_ALARM_COUNT, [](QueryAlarmCountMsg& r) { r.stCondition.bDetail = 1; });
    ASSERT_EQ(0, Result(count));
    QueryAlarmCountMsg* c = dynamic_cast<QueryAlarmCountMsg*>(count->GetInnerMsg());
    EXPECT_EQ(40, c->nTotal);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(i + 1, c->nItemCount[i]);

    Answer("CU_QueryAllAlarm", 200, std::string(4784 * 2 + 10, 'z'), "application/octet-stream");
    qbx::DRef<PavoMessage> all = Make<TodayVideoAlarmMsg>(PAVO_CMD_TODAY_VIDEO_ALARM, [](TodayVideoAlarmMsg&) {});
    ASSERT_EQ(0, Result(all));
    EXPECT_EQ(2, dynamic_cast<TodayVideoAlarmMsg*>(all->GetInnerMsg())->nRecordCount);
    EXPECT_EQ(2u * 4784, dynamic_cast<TodayVideoAlarmMsg*>(all->GetInnerMsg())->pRecords.size());

    Answer("CU_QueryAllAlarmCount", 200, "<body><count>17</count></body>");
    qbx::DRef<PavoMessage> allCount = Make<VideoAlarmCountMsg>(PAVO_CMD_VIDEO_ALARM_COUNT, [](VideoAlarmCountMsg&) {});
    ASSERT_EQ(0, Result(allCount));
    EXPECT_EQ(17, dynamic_cast<VideoAlarmCountMsg*>(allCount->GetInnerMsg())->nAnswerCount);

    Answer("QueryDoorInAndOut", 200, "<body><inDoorCount>12</inDoorCount><outDoorCount>7</outDoorCount></body>");
    qbx::DRef<PavoMessage> doors =
        Make<QueryDoorInAndOutMsg>(PAVO_CMD_QUERY_DOOR_IN_AND_OUT, [](QueryDoorInAndOutMsg&) {});
    ASSERT_EQ(0, Result(doors));
    EXPECT_EQ(12, dynamic_cast<QueryDoorInAndOutMsg*>(doors->GetInnerMsg())->nInCount);
    EXPECT_EQ(7, dynamic_cast<QueryDoorInAndOutMsg*>(doors->GetInnerMsg())->nOutCount);

    Answer("cuOption", 200, std::string(5624 * 3, 'o'), "application/octet-stream");
    qbx::DRef<PavoMessage> zh = Make<QueryZhAlarmMsg>(PAVO_CMD_QUERY_ZH_ALARM, [](QueryZhAlarmMsg&) {});
    ASSERT_EQ(0, Result(zh));
    EXPECT_EQ(3, dynamic_cast<QueryZhAlarmMsg*>(zh->GetInnerMsg())->nRecordCount);
    // Another option's answer fills nothing and answers 0.
    qbx::DRef<PavoMessage> capacity =
        Make<SetAlarmAcceptCapacityMsg>(PAVO_CMD_SET_ALARM_ACCEPT_CAPACITY, [](SetAlarmAcceptCapacityMsg&) {});
    EXPECT_EQ(0, Result(capacity));
}

TEST_F(AdsTest, FailedAnswersAreMappedPerOperation)
{
    auto transfer = [this] {
        return Make<ADSTransferAlarmMsg>(PAVO_CMD_ADS_TRANSFER_ALARM, [](ADSTransferAlarmMsg& r) {
            strcpy(r.szSourceId, "4000001$1$0$1");
            r.nAlarmType = 1;
        });
    };
    auto confirm = [this] {
        return Make<ConfirmAlarmMsg>(PAVO_CMD_CONFIRM_ALARM, [](ConfirmAlarmMsg& r) {
            strcpy(r.stParam.szChannelId, "4000001$1$0$1");
            r.stParam.nAlarmType = 1;
        });
    };
    auto query = [this] {
        return Make<QueryAlarmMsg>(PAVO_CMD_QUERY_ALARM,
                                   [](QueryAlarmMsg& r) { strcpy(r.stCondition.szChannelId, "4000001$1$0$1"); });
    };
    auto count = [this] {
        return Make<QueryAlarmCountMsg>(PAVO_CMD_QUERY_ALARM_COUNT,
                                        [](QueryAlarmCountMsg& r) { r.stCondition.bDetail = 1; });
    };
    auto scheme = [this] {
        return Make<NotifySchemeInvalidateMsg>(PAVO_CMD_NOTIFY_SCHEME_INVALIDATE, [](NotifySchemeInvalidateMsg&) {});
    };
    struct Case {
        const char* operation;
        int status;
        std::function<qbx::DRef<PavoMessage>()> make;
        int result;
    } cases[] = {
        {"cuTransferAlarm", 421, transfer, 1004728},
        {"cuTransferAlarm", 436, transfer, 1004729},
        {"cuTransferAlarm", 428, transfer, 1004730},
        {"cuTransferAlarm", 500, transfer, PAVO_RET_ALARM_TRANSFER_FAILED},
        {"cuAlarmUpdate", 500, confirm, PAVO_RET_ADSCOMFIRM_FAIL},
        {"cuQueryAlarm", 404, query, 1000556},
        {"cuQueryAlarmCount", 500, count, 1000556},
        // Any other operation's failure reaches the caller as 0.
        {"NotifyAlarmSchemeChange", 500, scheme, 0},
    };
    for (const Case& c : cases) {
        Answer(c.operation, c.status);
        EXPECT_EQ(c.result, Result(c.make())) << c.operation << " " << c.status;
    }
}

TEST_F(AdsTest, AlarmsOfTheServerReachTheCallbacks)
{
    auto send = [this](const std::string& operation, const std::string& body, const char* type) {
        static unsigned sequence = 90000;
        peer.SendRaw(ServerRequest(peer.Port(), operation, body, type, sequence++));
    };
    auto report = [&](const char* device, int channel, int type, const char* id, const char* message) {
        send("ReportAlarm",
             std::string("AlarmID=") + id + "&DeviceID=" + device + "&DeviceName=Yard Encoder&Channel=" +
                 std::to_string(channel) + "&ChannelName=c&Coding=&Type=" + std::to_string(type) +
                 "&channelAlarmType=0&Status=1&Time=1700000000&DeviceType=1&AlarmLevel=3&Message=" + message +
                 "&count=0&data=&picDataLen=0&picData=",
             "application/octet-stream");
    };
    struct Case {
        const char* device;
        int channel;
        int type;
        const char* message;
        const char* source; // null: dropped
        int second, first;
    } cases[] = {
        {"4000001", 2, 1, "", "4000001$1$0$2", -1, -1},
        {"4000001", 1, 111, "12-34", "4000001$3$0$1", 12, 34},
        {"4000001", 1, 114, "12-34", "4000001$1$0$1", -1, -1},
        {"4000001", 3, 1850, "", "4000001$10$1$3", -1, -1}, // the second dynamic unit
        {"4000001", 1, 45, "", "4000001$7$0$1", -1, -1},
        {"4000001", 0, 5, "", "4000001", -1, -1},
        {"4000001", 9, 1, "", nullptr, -1, -1},
        {"4000001", 1, 1870, "", "4000001$1$0$1", -1, -1}, // between the dynamic spans: an encoder alarm
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string id = "R" + std::to_string(++n);
        size_t from = CallbackCount();
        report(c.device, c.channel, c.type, id.c_str(), c.message);
        Seen seen;
        bool came = WaitCallback(PAVO_CMD_ADS_REPORT_ALARM, PAVO_KIND_NOTIFY, seen, c.source ? 10000 : 300, from);
        if (!c.source) {
            EXPECT_FALSE(came) << id;
            continue;
        }
        ASSERT_TRUE(came) << id;
        ADSReportAlarmMsg* r = dynamic_cast<ADSReportAlarmMsg*>(seen.record.get());
        EXPECT_STREQ(c.source, r->szSourceId) << id;
        EXPECT_STREQ(id.c_str(), r->szAlarmId);
        EXPECT_EQ(c.second, r->nExtraSecond) << id;
        EXPECT_EQ(c.first, r->nExtraFirst) << id;
        EXPECT_EQ(3, r->nLevel);
        EXPECT_EQ(1700000000, r->nAlarmTime);
    }

    // A transferred alarm: the transfer lookup (type 17 is an encoder alarm there).
    size_t from = CallbackCount();
    send("cuTransferAlarm",
         "srcId=5&username=dave&dstId=4001&handle=3&alarmChkMessage=verify&AlarmID=T-7&DeviceID=4000001"
         "&DeviceName=Yard Encoder&Channel=2&ChannelName=Yard 2&Coding=c1&Type=17&channelAlarmType=4&Status=2"
         "&Time=1700000001&DeviceType=1&AlarmLevel=5&Message=m&count=4&data=YWJj&picDataLen=4&picData=eHl6"
         "&retransCount=0",
         "application/octet-stream");
    Seen t;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_ADS_TRANSFER_ALARM, PAVO_KIND_NOTIFY, t, 10000, from));
    ADSTransferAlarmMsg* tr = dynamic_cast<ADSTransferAlarmMsg*>(t.record.get());
    EXPECT_STREQ("4000001$1$0$2", tr->szSourceId);
    EXPECT_STREQ("dave", tr->szUserName);
    EXPECT_STREQ("verify", tr->szCheckMessage);
    EXPECT_EQ(3, tr->nHandle);
    EXPECT_EQ(2, tr->nStatus);
    EXPECT_EQ(4, tr->nChannelAlarmType);
    EXPECT_EQ("abc", std::string(tr->data.Data(), size_t(tr->data.Length())));
    EXPECT_EQ("xyz", std::string(tr->picData.Data(), size_t(tr->picData.Length())));

    // An alarm handled by another operator.
    from = CallbackCount();
    send("cuFunMessage",
         "code=529&fromtype=16&totype=7&param1=0&param2=0&msg2=&msg1=<DealMessage alarmId=\"R1\" dealWith=\"4\" "
         "confTime=\"1700000100\" alarmType=\"1\" dealMess=\"done\" user=\"erin\" memo=\"ok\" user2=\"\" memo2=\"\" "
         "dealMess2=\"\"/>",
         "application/octet-stream");
    Seen d;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_CONFIRM_ALARM, PAVO_KIND_NOTIFY, d, 10000, from));
    ConfirmAlarmParam& p = dynamic_cast<ConfirmAlarmMsg*>(d.record.get())->stParam;
    EXPECT_STREQ("R1", p.szAlarmId);
    EXPECT_EQ(4, p.nDealState);
    EXPECT_EQ(1700000100, p.nConfirmTime);
    EXPECT_STREQ("done", p.szMessage);
    EXPECT_STREQ("erin", p.szDealUser);
    EXPECT_STREQ("ok", p.szMemo);

    // Another function message, and a handled alarm whose text is no XML: nothing.
    from = CallbackCount();
    send("cuFunMessage", "code=530&fromtype=16&totype=7&param1=0&param2=0&msg2=&msg1=<DealMessage alarmId=\"X\"/>",
         "application/octet-stream");
    send("cuFunMessage", "code=529&fromtype=16&totype=7&param1=0&param2=0&msg2=&msg1=<DealMessage",
         "application/octet-stream");

    // A traffic violation, without any lookup.
    send("peccancyAlarm",
         "areaId=7&areaType=1&currentSpeed=90&limitSpeed=60&driverId=D1&id=P1&type=1&alarmTime=1700000200"
         "&message=fast&diffSpeed=30&diffAlarmTime=0&code=SPD&longitude=116.4&latidude=39.9&State=1&chnId=2"
         "&devName=Car 1&AlarmID=PA1",
         "application/octet-stream");
    Seen v;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_ADS_PECCANCY_ALARM, PAVO_KIND_NOTIFY, v, 10000, from));
    ADSPeccancyAlarmMsg* pe = dynamic_cast<ADSPeccancyAlarmMsg*>(v.record.get());
    EXPECT_STREQ("D1", pe->szDriverId);
    EXPECT_EQ(90, pe->nCurrentSpeed);
    EXPECT_EQ(60, pe->nLimitSpeed);
    EXPECT_STREQ("39.9", pe->szLatitude);
    EXPECT_STREQ("PA1", pe->szAlarmId);
    EXPECT_EQ(1700000200, pe->nAlarmTime);
    // Speeds past 32 bits saturate in the message (all bits set), never wrap to a plausible speed.
    from = CallbackCount();
    send("peccancyAlarm", "currentSpeed=5000000000&limitSpeed=4294967296&id=P2&AlarmID=PA2&chnId=99999999999",
         "application/octet-stream");
    Seen big;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_ADS_PECCANCY_ALARM, PAVO_KIND_NOTIFY, big, 10000, from));
    ADSPeccancyAlarmMsg* far = dynamic_cast<ADSPeccancyAlarmMsg*>(big.record.get());
    EXPECT_STREQ("PA2", far->szAlarmId);
    EXPECT_EQ(int32_t(4294967295u), far->nCurrentSpeed);
    EXPECT_EQ(int32_t(4294967295u), far->nLimitSpeed);
    EXPECT_TRUE(FlushCallbacks());
    {
        std::lock_guard<std::mutex> l(cbMutex);
        for (size_t i = from; i < callbacks.size(); ++i)
            EXPECT_NE(PAVO_CMD_CONFIRM_ALARM, callbacks[i].cmd);
    }
}

TEST_F(AdsTest, BadInputOfTheServerIsDroppedAndTheSessionGoesOn)
{
    // An alarm-record list whose total and record lengths run past the body.
    Answer("cuQueryAlarmEx", 200, Le32(1000) + Le32(900) + "short", "application/octet-stream");
    qbx::DRef<PavoMessage> ex =
        Make<QueryAlarmMsg>(PAVO_CMD_QUERY_ALARM, [](QueryAlarmMsg& r) { r.stCondition.nExQuery = 1; });
    ASSERT_EQ(0, Result(ex));
    EXPECT_EQ(0, dynamic_cast<QueryAlarmMsg*>(ex->GetInnerMsg())->nRecordCount);
    // A count answer that is no XML: dropped, the request waits for its time-out.
    Answer("cuQueryAlarmCount", 200, "<result count=");
    qbx::DRef<PavoMessage> count =
        Make<QueryAlarmCountMsg>(PAVO_CMD_QUERY_ALARM_COUNT, [](QueryAlarmCountMsg& r) { r.stCondition.bDetail = 1; });
    ASSERT_EQ(0, count->SendTo(replies.get(), ads.get(), false));

    static unsigned sequence = 95000;
    auto send = [&](const std::string& operation, const std::string& body) {
        peer.SendRaw(ServerRequest(peer.Port(), operation, body, "application/octet-stream", sequence++));
    };
    size_t from = CallbackCount();
    // Data shorter than announced, data that is no Base64, an unknown
    // operation, an answer to nothing.
    send("ReportAlarm", "AlarmID=B1&DeviceID=4000001&Channel=1&Type=1&count=400&data=YWJj&picDataLen=0&picData=");
    send("cuTransferAlarm", "AlarmID=B2&DeviceID=4000001&Channel=1&Type=1&count=4&data=%%%%&picDataLen=0&picData=");
    send("cuSaveData", "x=1");
    peer.SendRaw("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nCFL_Asynch:operation=cuQueryAlarm&session=77&sequence=1"
                 "&unit=ADS&id=0\r\n\r\n");
    // The session still serves: a good report comes through, a request is answered.
    send("ReportAlarm", "AlarmID=B3&DeviceID=4000001&Channel=1&Type=1&count=0&data=&picDataLen=0&picData=");
    // The report whose data is shorter than announced keeps the bytes it has.
    Seen shortData;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_ADS_REPORT_ALARM, PAVO_KIND_NOTIFY, shortData, 10000, from));
    ADSReportAlarmMsg* b1 = dynamic_cast<ADSReportAlarmMsg*>(shortData.record.get());
    EXPECT_STREQ("B1", b1->szAlarmId);
    EXPECT_EQ("abc", std::string(b1->data.Data(), size_t(b1->data.Length())));
    ASSERT_TRUE(WaitUntil([&] {
        std::lock_guard<std::mutex> l(cbMutex);
        for (size_t i = from; i < callbacks.size(); ++i)
            if (callbacks[i].cmd == PAVO_CMD_ADS_REPORT_ALARM &&
                strcmp(dynamic_cast<ADSReportAlarmMsg*>(callbacks[i].record.get())->szAlarmId, "B3") == 0)
                return true;
        return false;
    }));
    {
        std::lock_guard<std::mutex> l(cbMutex);
        for (size_t i = from; i < callbacks.size(); ++i)
            EXPECT_NE(PAVO_CMD_ADS_TRANSFER_ALARM, callbacks[i].cmd);
    }
    EXPECT_EQ(0, Result(Make<QueryDoorInAndOutMsg>(PAVO_CMD_QUERY_DOOR_IN_AND_OUT, [](QueryDoorInAndOutMsg&) {})));
    EXPECT_TRUE(ads->IsLoggedIn("ads-t"));
    qbx::DRef<PavoMessage> cleanup = PavoMessage::Create(PAVO_CMD_CLEANUP);
    dynamic_cast<CleanupMsg*>(cleanup->GetInnerMsg())->nWindowMs = 0;
    ASSERT_EQ(0, cleanup->SendTo(nullptr, ads.get(), true));
    Seen expired;
    ASSERT_TRUE(Answered(count, expired));
    EXPECT_EQ(PAVO_RET_REQUEST_TIMEOUT, expired.result);
}

TEST_F(AdsTest, TheSessionLivesThroughLossAndReconnection)
{
    // Logged in: the heart-beat timer every 15000 ms; the reconnect timer
    // until its first tick finds nothing to reconnect.
    EXPECT_EQ((std::vector<int>{15000, 60000}), timers.Periods());
    timers.Advance(15000);
    ASSERT_TRUE(peer.WaitFor("cuHeartbeat", 1, 10000));
    timers.Advance(45000);
    ASSERT_TRUE(WaitUntil([&] { return timers.Periods() == std::vector<int>{15000}; }));
    EXPECT_EQ(1, peer.Count("Login"));

    size_t from = CallbackCount();
    int port = peer.Port();
    peer.Kill();
    Seen down;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_ADS_COMM_STATUS, PAVO_KIND_NOTIFY, down, 10000, from));
    EXPECT_EQ(2, dynamic_cast<ADSCommStatusMsg*>(down.record.get())->nStatus);
    EXPECT_STREQ("ads-t", dynamic_cast<ADSCommStatusMsg*>(down.record.get())->szServerId);
    ASSERT_TRUE(WaitUntil([&] { return !ads->IsLoggedIn("ads-t"); }));
    ASSERT_TRUE(WaitUntil([&] { return timers.Periods() == std::vector<int>{15000, 60000}; }));

    // Away: refused at once with 20.
    auto doors = [this] {
        return Make<QueryDoorInAndOutMsg>(PAVO_CMD_QUERY_DOOR_IN_AND_OUT, [](QueryDoorInAndOutMsg&) {});
    };
    EXPECT_EQ(PAVO_RET_ADSSESSION_NOT_FOUND, Result(doors()));

    // Back, but its login unanswered: still 20; the login is sent again only on the next tick.
    {
        std::lock_guard<std::mutex> l(scriptMutex);
        answerLogin = false;
    }
    ASSERT_GT(peer.Start(port), 0);
    const int logins = peer.Count("Login");
    timers.Advance(60000);
    ASSERT_TRUE(peer.WaitFor("Login", logins + 1, 10000));
    // The refused query after a while is the marker: what the module had to send before it is out.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(PAVO_RET_ADSSESSION_NOT_FOUND, Result(doors()));
    EXPECT_EQ(logins + 1, peer.Count("Login"));
    timers.Advance(60000);
    ASSERT_TRUE(peer.WaitFor("Login", logins + 2, 10000));

    // Answered at last: logged in again, status 1, the reconnect timer goes at the next tick.
    {
        std::lock_guard<std::mutex> l(scriptMutex);
        answerLogin = true;
    }
    from = CallbackCount();
    timers.Advance(60000);
    Seen up;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_ADS_COMM_STATUS, PAVO_KIND_NOTIFY, up, 10000, from));
    EXPECT_EQ(1, dynamic_cast<ADSCommStatusMsg*>(up.record.get())->nStatus);
    ASSERT_TRUE(WaitUntil([&] { return ads->IsLoggedIn("ads-t"); }));
    EXPECT_EQ(0, Result(doors()));
    timers.Advance(60000);
    ASSERT_TRUE(WaitUntil([&] { return timers.Periods() == std::vector<int>{15000}; }));
    // A later loss starts a new reconnect timer.
    peer.Kill();
    ASSERT_TRUE(WaitUntil([&] { return timers.Periods() == std::vector<int>{15000, 60000}; }));
}

TEST_F(AdsTest, ALoginNeverAnsweredIsSentAgainOnlyOnTheReconnectTick)
{
    ScriptedCms mute;
    mute.script = [](const Request&, int& status, std::string&, std::string&) {
        status = 0;
        return true;
    };
    ASSERT_GT(mute.Start(), 0);
    AddServer("ads-m", mute.Port());
    ASSERT_TRUE(mute.WaitFor("Login", 1, 10000));
    // A query through the module after a while is the marker (answered by whichever server is in):
    // what the module had to send before it is out.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const int marker = Result(Make<QueryDoorInAndOutMsg>(PAVO_CMD_QUERY_DOOR_IN_AND_OUT, [](QueryDoorInAndOutMsg&) {}));
    EXPECT_TRUE(marker != -998 && marker != -999) << marker;
    EXPECT_EQ(1, mute.Count("Login"));
    EXPECT_FALSE(ads->IsLoggedIn("ads-m"));
    timers.Advance(59999);
    EXPECT_TRUE(FlushCallbacks());
    EXPECT_EQ(1, mute.Count("Login"));
    timers.Advance(1);
    ASSERT_TRUE(mute.WaitFor("Login", 2, 10000));
    EXPECT_FALSE(ads->IsLoggedIn("ads-m"));
    mute.Kill();
}

TEST_F(AdsTest, AParkedRequestOfALostServerGetsATimeOut)
{
    Answer("CU_ClientAlarm", 0);
    qbx::DRef<PavoMessage> waiting = Make<ClientAlarmToServerMsg>(
        PAVO_CMD_CLIENT_ALARM_TO_SERVER, [](ClientAlarmToServerMsg& r) { strcpy(r.szChannelId, "4000001$1$0$1"); });
    Request seen;
    ASSERT_TRUE(Sent(waiting, "CU_ClientAlarm", seen));
    Seen none;
    EXPECT_FALSE(Answered(waiting, none, 200));
    peer.Kill();
    ASSERT_TRUE(WaitUntil([&] { return !ads->IsLoggedIn("ads-t"); }));
    qbx::DRef<PavoMessage> cleanup = PavoMessage::Create(PAVO_CMD_CLEANUP);
    dynamic_cast<CleanupMsg*>(cleanup->GetInnerMsg())->nWindowMs = 0;
    ASSERT_EQ(0, cleanup->SendTo(nullptr, ads.get(), true));
    Seen expired;
    ASSERT_TRUE(Answered(waiting, expired));
    EXPECT_EQ(PAVO_RET_REQUEST_TIMEOUT, expired.result);
}

// An answer that tells of an alarm handled elsewhere (function message 529)
// reaches the callbacks; the request it answers gets no answer and is no
// longer parked (a clean-up does not find it either).
TEST_F(AdsTest, AHandledAlarmAnswerIsToldAndLeavesItsRequestUnanswered)
{
    Answer("QueryDoorInAndOut", 0);
    qbx::DRef<PavoMessage> doors =
        Make<QueryDoorInAndOutMsg>(PAVO_CMD_QUERY_DOOR_IN_AND_OUT, [](QueryDoorInAndOutMsg&) {});
    Request seen;
    ASSERT_TRUE(Sent(doors, "QueryDoorInAndOut", seen));
    Request fun = seen;
    fun.operation = "cuFunMessage";
    size_t from = CallbackCount();
    peer.SendRaw(ScriptedCms::Answer(fun, 200,
                                     "<body><code>529</code><msg1>&lt;DealMessage alarmId=\"A9\" dealWith=\"2\" "
                                     "confTime=\"1700000300\" alarmType=\"1\" user=\"frank\"/&gt;</msg1>"
                                     "<msg2></msg2></body>"));
    Seen told;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_CONFIRM_ALARM, PAVO_KIND_NOTIFY, told, 10000, from));
    ConfirmAlarmParam& p = dynamic_cast<ConfirmAlarmMsg*>(told.record.get())->stParam;
    EXPECT_STREQ("A9", p.szAlarmId);
    EXPECT_STREQ("frank", p.szDealUser);
    Seen none;
    EXPECT_FALSE(Answered(doors, none, 500));
    qbx::DRef<PavoMessage> cleanup = PavoMessage::Create(PAVO_CMD_CLEANUP);
    dynamic_cast<CleanupMsg*>(cleanup->GetInnerMsg())->nWindowMs = 0;
    ASSERT_EQ(0, cleanup->SendTo(nullptr, ads.get(), true));
    EXPECT_FALSE(Answered(doors, none, 500));
    // The session goes on.
    Answer("QueryDoorInAndOut", 200, "<body><inDoorCount>3</inDoorCount><outDoorCount>4</outDoorCount></body>");
    EXPECT_EQ(0, Result(Make<QueryDoorInAndOutMsg>(PAVO_CMD_QUERY_DOOR_IN_AND_OUT, [](QueryDoorInAndOutMsg&) {})));
}

// An alarm whose data or picture finds no buffer is dropped, not told without
// its bytes; here the refused size is one above the block limit.
TEST_F(AdsTest, AlarmsWhoseDataFindNoBufferAreDropped)
{
    struct Limit {
        size_t was = PavoBlock::MaxLength();
        ~Limit() { PavoBlock::SetMaxLength(was); }
    } limit;
    PavoBlock::SetMaxLength(7);
    static unsigned sequence = 97000;
    auto send = [&](const std::string& operation, const std::string& body) {
        peer.SendRaw(ServerRequest(peer.Port(), operation, body, "application/octet-stream", sequence++));
    };
    const std::string head = "DeviceID=4000001&Channel=1&Type=1&Status=1&Time=1700000000";
    size_t from = CallbackCount();
    // "abcdefgh" (8 bytes) as data, then as picture, in a report and a transfer.
    send("ReportAlarm", "AlarmID=D1&" + head + "&count=12&data=YWJjZGVmZ2g=&picDataLen=0&picData=");
    send("ReportAlarm", "AlarmID=D2&" + head + "&count=0&data=&picDataLen=12&picData=YWJjZGVmZ2g=");
    send("cuTransferAlarm", "AlarmID=D3&" + head + "&count=12&data=YWJjZGVmZ2g=&picDataLen=0&picData=&retransCount=0");
    // Seven bytes fit.
    send("ReportAlarm", "AlarmID=D4&" + head + "&count=12&data=YWJjZGVmZw==&picDataLen=4&picData=eHl6");
    send("cuTransferAlarm",
         "AlarmID=D5&" + head + "&count=4&data=YWJj&picDataLen=12&picData=YWJjZGVmZw==&retransCount=0");
    Seen fits;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_ADS_TRANSFER_ALARM, PAVO_KIND_NOTIFY, fits, 10000, from));
    EXPECT_STREQ("D5", dynamic_cast<ADSTransferAlarmMsg*>(fits.record.get())->szAlarmId);
    EXPECT_EQ(7, dynamic_cast<ADSTransferAlarmMsg*>(fits.record.get())->picData.Length());
    ASSERT_TRUE(FlushCallbacks());
    std::vector<std::string> told;
    {
        std::lock_guard<std::mutex> l(cbMutex);
        for (size_t i = from; i < callbacks.size(); ++i)
            if (auto* r = dynamic_cast<ADSReportAlarmMsg*>(callbacks[i].record.get())) {
                told.push_back(r->szAlarmId);
                if (told.back() == "D4") {
                    EXPECT_EQ("abcdefg", std::string(r->data.Data(), size_t(r->data.Length())));
                    EXPECT_EQ("xyz", std::string(r->picData.Data(), size_t(r->picData.Length())));
                }
            }
    }
    EXPECT_EQ((std::vector<std::string>{"D4", "D5"}), told);
}

TEST_F(AdsTest, RequestsGoToTheServerWhoseIdSortsFirst)
{
    ScriptedCms second;
    second.script = peer.script;
    ASSERT_GT(second.Start(), 0);
    // "ads-a" sorts before "ads-t".
    AddServer("ads-a", second.Port());
    ASSERT_TRUE(WaitUntil([&] { return ads->IsLoggedIn("ads-a"); }));
    qbx::DRef<PavoMessage> doors =
        Make<QueryDoorInAndOutMsg>(PAVO_CMD_QUERY_DOOR_IN_AND_OUT, [](QueryDoorInAndOutMsg&) {});
    EXPECT_EQ(0, Result(doors));
    EXPECT_EQ(1, second.Count("QueryDoorInAndOut"));
    EXPECT_EQ(0, peer.Count("QueryDoorInAndOut"));
    // An answer on the other session does not answer it: answers are matched by session.
    qbx::DRef<PavoMessage> again =
        Make<QueryDoorInAndOutMsg>(PAVO_CMD_QUERY_DOOR_IN_AND_OUT, [](QueryDoorInAndOutMsg&) {});
    Answer("QueryDoorInAndOut", 0);
    ASSERT_EQ(0, again->SendTo(replies.get(), ads.get(), false));
    ASSERT_TRUE(second.WaitFor("QueryDoorInAndOut", 2, 10000));
    Request asked = second.Seen().back();
    const std::string counts = "<body><inDoorCount>1</inDoorCount><outDoorCount>2</outDoorCount></body>";
    peer.SendRaw(ScriptedCms::Answer(asked, 200, counts));
    Seen none;
    EXPECT_FALSE(Answered(again, none, 300));
    // The same answer on its own session does.
    second.SendRaw(ScriptedCms::Answer(asked, 200, counts));
    Seen answered;
    ASSERT_TRUE(Answered(again, answered));
    EXPECT_EQ(2, dynamic_cast<QueryDoorInAndOutMsg*>(answered.record.get())->nOutCount);
    second.Kill();
}

// A login text that is empty: the confirmation carries the record's user name.
class AdsNoLoginTextTest : public AdsTest {
protected:
    std::string LoginText() override { return ""; }
};

TEST_F(AdsNoLoginTextTest, AConfirmationCarriesTheRecordsUserName)
{
    qbx::DRef<PavoMessage> msg = Make<ConfirmAlarmMsg>(PAVO_CMD_CONFIRM_ALARM, [](ConfirmAlarmMsg& r) {
        strcpy(r.stParam.szChannelId, "4000001$1$0$1");
        r.stParam.nAlarmType = 1;
        strcpy(r.stParam.szUserName, "record user");
    });
    Request seen;
    ASSERT_TRUE(Sent(msg, "cuAlarmUpdate", seen));
    EXPECT_EQ("record user", seen.keys["username"]);
}
