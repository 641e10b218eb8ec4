// General requests of the central server client: owner files, the e-map
// address, password changes, sleep periods, the routing file, the FTP
// targets, the clock exchange in both directions, platform flow, server
// options, the people-count report; and the server's option and car-park
// notifications. The bytes each sends and what each answer fills in.
#include "EveryCallback.h"
#include "qbx/DTime.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRecordsGeneral.h"
#include "sdk/Src/PavoRecordsInternal.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "sdk/Src/PavoRecordsPrison.h"
#include "sdk/Src/PavoRecordsTvWall.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "sdk/Src/PavoRet.h"
#include <atomic>
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

// A wall clock the test sets; it records what the module sets.
class TestClock : public qbx::DClock {
public:
    int64_t NowMs() const override { return now; }
    int SetNowMs(int64_t ms) override
    {
        set = ms;
        return 0;
    }
    std::atomic<int64_t> now{0};
    std::atomic<int64_t> set{-1};
};

class GeneralRequests : public EveryCallbackFixture {
protected:
    void SetUp() override
    {
        RegisterServerModule(PAVO_MDL_FTP, &NewCollector<PAVO_MDL_FTP>);
        EveryCallbackFixture::SetUp();
        Quiet({"cuLoadData", "cuSaveData", "getEmapInfo", "cuGetFile", "cuChangePassword", "CU_GeneralMessage",
               "CU_PATROLTASK", "shareVideo", "queryFTPConfig", "syncTime", "queryPlatformFlow", "cuOption",
               "cuGetServerList", "cuFunMessage"});
    }
    void TearDown() override
    {
        qbx::DClock::Install(nullptr);
        EveryCallbackFixture::TearDown();
    }
    // The last request or answer of an operation seen by the server.
    Request Last(const char* op)
    {
        Request last;
        for (const Request& r : server.Seen())
            if (r.operation == op)
                last = r;
        return last;
    }
};

} // namespace

TEST_F(GeneralRequests, OwnerFiles)
{
    LogIn();
    struct Case {
        int32_t owner;
        const char* clientid;
    } cases[] = {{-1, "4001"}, {9, "9"}};
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<GetOwnerFileMsg>(
            11,
            [&](GetOwnerFileMsg& m) {
                m.ownerId = c.owner;
                strcpy(m.fileName, "layout.xml");
            },
            "cuLoadData", [&](const Request& r) { return Ok(r, "size=7&xml=<a&b/>z", "application/octet-stream"); },
            sent, reply));
        EXPECT_EQ(std::string("clientid=") + c.clientid + "&filename=layout.xml", sent.body);
        EXPECT_EQ(0, reply.result);
        GetOwnerFileMsg* r = dynamic_cast<GetOwnerFileMsg*>(reply.record.get());
        ASSERT_NE(nullptr, r);
        ASSERT_EQ(8, r->dataLen);
        EXPECT_EQ(std::string("<a&b/>z", 8), std::string(r->data.data(), r->data.size()));
    }

    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<SaveOwnerFileMsg>(
        12,
        [](SaveOwnerFileMsg& m) {
            m.fileType = 2;
            strcpy(m.fileName, "f.xml");
            const char text[] = "hello";
            m.data.assign(text, text + sizeof text);
            m.dataLen = 40; // past the data: never more than the record holds
            m.fileParam1 = 3;
            m.fileParam2 = 4;
            strcpy(m.fileRemark, "remark");
        },
        "cuSaveData", [&](const Request& r) { return Ok(r, "<body><useless></useless></body>"); }, sent, reply));
    EXPECT_EQ(
        "clientid=4001&filename=f.xml&tvwallId=3&taskId=4&count=5&desc=remark&type=2&data=hello&devId=&remaintime=0",
        sent.body);
    EXPECT_EQ(0, reply.result);
}

TEST_F(GeneralRequests, EmapAddress)
{
    LogIn();
    Seen reply;
    int before = server.Count("getEmapInfo");
    ASSERT_TRUE(Ask<GetConfigInfoMsg>(
        13, [](GetConfigInfoMsg& m) { m.configType = 1; }, reply));
    EXPECT_EQ(PAVO_RET_INVALID_CONFIGTYPE, reply.result);
    EXPECT_EQ(before, server.Count("getEmapInfo"));

    const std::string closed = std::to_string(ClosedLoopbackPort());
    const std::string open = std::to_string(server.Port());
    struct Case {
        std::string answer;
        int result;
        int port;
    } cases[] = {
        // The first reachable candidate in list order.
        {"<body><ip>127.0.0.9</ip><port>81</port><addr> 127.0.0.1 :" + closed + "| 127.0.0.1 : " + open +
             "</addr></body>",
         0, server.Port()},
        // An empty address part is the central server's.
        {"<body><ip></ip><port>81</port><addr>:" + open + "</addr></body>", 0, server.Port()},
        // Nothing reachable: the central server with the answer's port.
        {"<body><ip></ip><port>81</port><addr>127.0.0.1:" + closed + "</addr></body>", 0, 81},
        {"<body><ip>127.0.0.1</ip><port>" + open + "</port><addr></addr></body>", 0, server.Port()},
        {"<body><ip></ip><port>81</port><addr></addr></body>", PAVO_RET_SENDDATA_FAILED, 0},
    };
    for (const Case& c : cases) {
        Request sent;
        ASSERT_TRUE(Exchange<GetConfigInfoMsg>(
            13, [](GetConfigInfoMsg&) {}, "getEmapInfo", [&](const Request& r) { return Ok(r, c.answer); }, sent, reply,
            6000))
            << c.answer;
        EXPECT_EQ("POST http://127.0.0.1:" + open + "/getEmapInfo HTTP/1.1", RequestLine(sent));
        EXPECT_EQ(c.result, reply.result) << c.answer;
        GetConfigInfoMsg* r = dynamic_cast<GetConfigInfoMsg*>(reply.record.get());
        if (c.result == 0) {
            EXPECT_STREQ("127.0.0.1", r->configAddr) << c.answer;
            EXPECT_EQ(c.port, r->configPort) << c.answer;
        }
    }
}

TEST_F(GeneralRequests, FilesByType)
{
    LogIn();
    struct Case {
        int cmd;
        const char* body;
    } cases[] = {
        {22, "id=0&type=101&compresstype=0&filename=&_orgCode="},
        {67, "id=0&type=25&compresstype=0&filename=&_orgCode="},
    };
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        Exchange<PavoCBMessage>(
            c.cmd, [](PavoCBMessage&) {}, "cuGetFile", [&](const Request& r) { return Ok(r, "7"); }, sent, reply);
        EXPECT_EQ(c.body, sent.body);
        EXPECT_EQ(Addressed("cuGetFile"), RequestLine(sent));
    }
}

TEST_F(GeneralRequests, PasswordChangeAfterPlainLogin)
{
    LogIn();
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<ChangeUserPswMsg>(
        32,
        [](ChangeUserPswMsg& m) {
            m.unitId = 7;
            strcpy(m.oldPassword, "secret");
            strcpy(m.newPassword, "new1");
        },
        "cuChangePassword", [&](const Request& r) { return Ok(r, "<body><useless></useless></body>"); }, sent, reply));
    EXPECT_EQ(Addressed("cuChangePassword"), RequestLine(sent));
    EXPECT_EQ("unitId=7&newpassword=new1&oldpassword=secret", sent.body);
    EXPECT_EQ(0, reply.result);
    EXPECT_EQ("new1", cms->GetPassword());

    // A refusal keeps the stored password; command 58 goes unaddressed.
    ASSERT_TRUE(Exchange<ChangeUserPwdMsg>(
        58,
        [](ChangeUserPwdMsg& m) {
            strcpy(m.oldPassword, "bad");
            strcpy(m.newPassword, "new2");
        },
        "cuChangePassword", [&](const Request& r) { return ScriptedCms::Answer(r, 424, ""); }, sent, reply));
    EXPECT_EQ("POST http://:0/cuChangePassword HTTP/1.1", RequestLine(sent));
    EXPECT_EQ("unitId=0&newpassword=new2&oldpassword=bad", sent.body);
    EXPECT_EQ(1000424, reply.result);
    EXPECT_EQ("new1", cms->GetPassword());

    // A success answer without a body is still an answer.
    ASSERT_TRUE(Exchange<ChangeUserPswMsg>(
        32,
        [](ChangeUserPswMsg& m) {
            strcpy(m.oldPassword, "new1");
            strcpy(m.newPassword, "new3");
        },
        "cuChangePassword", [&](const Request& r) { return ScriptedCms::Answer(r, 200, ""); }, sent, reply));
    EXPECT_EQ(0, reply.result);
    EXPECT_EQ("new3", cms->GetPassword());

    // A success answer whose body cannot be read fails the caller at once.
    ASSERT_TRUE(Exchange<ChangeUserPswMsg>(
        32,
        [](ChangeUserPswMsg& m) {
            strcpy(m.oldPassword, "new3");
            strcpy(m.newPassword, "new4");
        },
        "cuChangePassword", [&](const Request& r) { return Ok(r, "not xml <"); }, sent, reply));
    EXPECT_EQ(PAVO_RET_DECODE_PDU_FAILED, reply.result);
    EXPECT_EQ("new3", cms->GetPassword());
}

TEST_F(GeneralRequests, PasswordChangeAfterDigestLogin)
{
    server.digest = true;
    server.realm = "zone-7";
    ASSERT_GT(server.Start(), 0);
    Seen a;
    ASSERT_TRUE(Login(3, "secret", a));
    ASSERT_TRUE(Login(5, "secret", a));
    ASSERT_EQ(0, a.result);
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<ChangeUserPswMsg>(
        32,
        [](ChangeUserPswMsg& m) {
            strcpy(m.oldPassword, "secret");
            strcpy(m.newPassword, "n3w");
        },
        "cuChangePassword", [&](const Request& r) { return Ok(r, "<body><useless></useless></body>"); }, sent, reply));
    // MD5 of "admin:zone-7:n3w" and of "admin:zone-7:secret".
    EXPECT_EQ("unitId=0&newpassword=56044e510d1a5fa302f9712d7196708c&oldpassword=3ebef7488140865de8e80ec91b513329",
              sent.body);
    EXPECT_EQ("n3w", cms->GetPassword());
    ASSERT_TRUE(Exchange<ChangeUserPwdMsg>(
        58,
        [](ChangeUserPwdMsg& m) {
            strcpy(m.oldPassword, "n3w");
            strcpy(m.newPassword, "n4w");
        },
        "cuChangePassword", [&](const Request& r) { return Ok(r, "<body><useless></useless></body>"); }, sent, reply));
    EXPECT_EQ("unitId=0&newpassword=n4w&oldpassword=n3w", sent.body);
    EXPECT_EQ("n4w", cms->GetPassword());
}

TEST_F(GeneralRequests, SleepPeriodsAndRoutingFile)
{
    LogIn();
    struct Case {
        int cmd;
        const char* subType;
    } cases[] = {{38, "1"}, {39, "2"}};
    for (const Case& c : cases) {
        int before = server.Count("CU_GeneralMessage");
        Seen reply;
        std::thread ask([&] {
            Ask<PavoCBMessage>(
                c.cmd,
                [](PavoCBMessage& r) {
                    SleepFields* f = dynamic_cast<SleepFields*>(&r);
                    f->iParam1 = 1;
                    f->iParam2 = 2;
                    strcpy(f->strMsg1, "22:00");
                    strcpy(f->strMsg2, "06:00");
                },
                reply, 300);
        });
        ASSERT_TRUE(server.WaitFor("CU_GeneralMessage", before + 1, 5000));
        ask.join();
        EXPECT_EQ(std::string("_iParam1=1&_iParam2=2&_strMsg1=22:00&_strMsg2=06:00&_subType=") + c.subType,
                  Last("CU_GeneralMessage").body);
    }
    // A text that would add a key is refused before anything is sent.
    int before = server.Count("CU_GeneralMessage");
    Seen reply;
    ASSERT_TRUE(Ask<SleepMsg>(
        38, [](SleepMsg& m) { strcpy(m.strMsg1, "1&_subType=2"); }, reply));
    EXPECT_EQ(PAVO_RET_SERIALIZE_PDU_FAILED, reply.result);
    EXPECT_EQ(before, server.Count("CU_GeneralMessage"));

    Request sent;
    ASSERT_TRUE(Exchange<SaveRoutingFileMsg>(
        57,
        [](SaveRoutingFileMsg& m) {
            m.routeType = 3;
            for (int i = 0; i < 7; ++i)
                m.routeParams[i] = 10 + i;
            const char route[] = "<Route a=\"1&2\"/>";
            m.data.assign(route, route + sizeof route - 1);
            m.dataLen = int32_t(sizeof route - 1);
        },
        "CU_PATROLTASK", [&](const Request& r) { return Ok(r, "<body><useless></useless></body>"); }, sent, reply));
    EXPECT_EQ("type=3&param1=10&param2=11&param3=12&param4=13&param5=14&param6=15&param7=16&count=16&"
              "data=<Route a=\"1&2\"/>",
              sent.body);
    EXPECT_EQ(0, reply.result);
}

TEST_F(GeneralRequests, FtpTargetsAfterLogin)
{
    LogIn();
    // One unaddressed query per picture type, asked by the module itself.
    ASSERT_TRUE(server.WaitFor("queryFTPConfig", 5, 5000));
    std::vector<std::string> bodies;
    Request two;
    for (const Request& r : server.Seen())
        if (r.operation == "queryFTPConfig") {
            bodies.push_back(r.body);
            EXPECT_EQ("POST http://:0/queryFTPConfig HTTP/1.1", RequestLine(r));
            if (r.body == "picType=2")
                two = r;
        }
    EXPECT_EQ((std::vector<std::string>{"picType=1", "picType=2", "picType=3", "picType=6", "picType=47"}), bodies);
    Collector* ftp = ManagerSlot(PAVO_MDL_FTP);
    ASSERT_NE(nullptr, ftp);
    size_t from = ftp->Size();
    server.SendRaw(ScriptedCms::Answer(two, 200, "url=ftp://127.0.0.1:2121/pic&username=pics&userpsw=Fz-81&picType=2",
                                       "application/octet-stream"));
    Seen got;
    ASSERT_TRUE(ftp->WaitFor(5111, got, 5000, PAVO_KIND_NOTIFY, from));
    FtpServerInfoMsg* r = dynamic_cast<FtpServerInfoMsg*>(got.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(2, r->nOperation);
    EXPECT_STREQ("ftp://127.0.0.1:2121/pic", r->szFtpAddrs);
    EXPECT_STREQ("pics", r->szUser);
    EXPECT_STREQ("Fz-81", r->szPassword);
}

TEST_F(GeneralRequests, ClientClockExchange)
{
    TestClock clock;
    clock.now = 1700000000000;
    qbx::DClock::Install(&clock);
    LogIn();
    // A last step other than 4 ends the exchange with 51.
    struct Case {
        int last;
        int result;
    } cases[] = {{4, 0}, {7, PAVO_RET_DECODE_PDU_FAILED}};
    for (const Case& c : cases) {
        clock.now = 1700000000000;
        int before = server.Count("syncTime");
        Seen reply;
        std::future<bool> asked = std::async(std::launch::async, [&] {
            return Ask<SyncTimeToCmsMsg>(
                61, [](SyncTimeToCmsMsg&) {}, reply, 5000);
        });
        ASSERT_TRUE(server.WaitFor("syncTime", before + 1, 5000));
        Request first = Last("syncTime");
        EXPECT_EQ("POST http://:0/syncTime HTTP/1.1", RequestLine(first));
        EXPECT_EQ("ip=&level=0&step=1&time=1700000000&_devId=", first.body);
        clock.now = 1700000005000;
        server.SendRaw(Ok(first, "<?xml version=\"1.0\"?><body><step>2</step><_devId></_devId></body>"));
        ASSERT_TRUE(server.WaitFor("syncTime", before + 2, 5000));
        Request third = Last("syncTime");
        EXPECT_NE(first.sequence, third.sequence);
        EXPECT_EQ("ip=&level=0&step=3&time=1700000005&_devId=", third.body);
        server.SendRaw(Ok(third, "<body><step>" + std::to_string(c.last) + "</step></body>"));
        ASSERT_TRUE(asked.get());
        EXPECT_EQ(c.result, reply.result);
    }
    EXPECT_EQ(-1, clock.set.load());
}

TEST_F(GeneralRequests, ServerClockExchange)
{
    TestClock clock;
    clock.now = 990000;
    qbx::DClock::Install(&clock);
    LogIn();
    auto step = [&](const std::string& body) {
        int before = server.Count("syncTime");
        server.Notify("syncTime", body);
        EXPECT_TRUE(server.WaitFor("syncTime", before + 1, 5000));
        return Last("syncTime");
    };
    // Switched off (the default): step 4 at once, the clock untouched.
    Request a = step("ip=&level=0&step=1&time=1000&_devId=");
    EXPECT_EQ("HTTP/1.1 200 OK", RequestLine(a));
    EXPECT_NE(std::string::npos, a.body.find("<step>4</step>")) << a.body;

    Seen reply;
    ASSERT_TRUE(Ask<SetSyncTimeMsg>(
        14, [](SetSyncTimeMsg& m) { m.syncEnable = 1; }, reply));
    a = step("ip=&level=0&step=1&time=1000&_devId=");
    EXPECT_EQ("HTTP/1.1 200 OK", RequestLine(a));
    EXPECT_EQ(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <step>2</step>\n  <_devId></_devId>\n</body>\n",
        a.body);
    EXPECT_EQ(-1, clock.set.load());
    clock.now = 996000;
    a = step("ip=&level=0&step=3&time=1004&_devId=");
    EXPECT_NE(std::string::npos, a.body.find("<step>4</step>")) << a.body;
    // D = (1004 - 1000 + 996 - 990) / 4 + (1004 + 1000 - 990 - 996) / 2 = 2 + 9
    EXPECT_EQ(int64_t(996 + 11) * 1000, clock.set.load());
    // Another step, or a step 3 without its step 1: answered, nothing set.
    clock.set = -1;
    a = step("ip=&level=0&step=5&time=1004&_devId=");
    EXPECT_NE(std::string::npos, a.body.find("<step>6</step>")) << a.body;
    a = step("ip=&level=0&step=3&time=1004&_devId=");
    EXPECT_NE(std::string::npos, a.body.find("<step>4</step>")) << a.body;
    EXPECT_EQ(-1, clock.set.load());
}

TEST_F(GeneralRequests, PlatformFlowAndServerConfig)
{
    LogIn();
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<HDPlatformFlowMsg>(
        35, [](HDPlatformFlowMsg& m) { strcpy(m.orgCode, "001"); }, "queryPlatformFlow",
        [&](const Request& r) {
            return Ok(r, "<body><_platformName>North</_platformName><_totalWB>1000</_totalWB><_usedWB>250</_usedWB>"
                         "<_totalWay>64</_totalWay><_resultFlag>0</_resultFlag></body>");
        },
        sent, reply));
    EXPECT_EQ("_orgCode=001", sent.body);
    HDPlatformFlowMsg* f = dynamic_cast<HDPlatformFlowMsg*>(reply.record.get());
    ASSERT_NE(nullptr, f);
    EXPECT_STREQ("North", f->platformName);
    EXPECT_STREQ("1000", f->totalWB);
    EXPECT_STREQ("250", f->usedWB);
    EXPECT_STREQ("64", f->totalWay);
    EXPECT_STREQ("0", f->resultFlag);

    struct Case {
        const char* answer;
    } cases[] = {{"<SPMList><SPM Id=\"spm-1\"/></SPMList>"}, {""}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Exchange<GetServerSPMConfigMsg>(
            54, [](GetServerSPMConfigMsg& m) { m.strAnswer = "old"; }, "cuGetServerList",
            [&](const Request& r) { return Ok(r, c.answer); }, sent, reply));
        EXPECT_EQ("type=104", sent.body);
        EXPECT_EQ(0, reply.result);
        EXPECT_EQ(c.answer, dynamic_cast<GetServerSPMConfigMsg*>(reply.record.get())->strAnswer);
    }
}

TEST_F(GeneralRequests, ServerOptions)
{
    LogIn();
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<SetPoliceStatusMsg>(
        53,
        [](SetPoliceStatusMsg& m) {
            m.receiptAlarmId = "R-77";
            m.alarmStatus = 3;
        },
        "cuOption", [&](const Request& r) { return Ok(r, "<SocietyAlarmStatusUpdate/>"); }, sent, reply));
    EXPECT_EQ("POST http://:0/cuOption HTTP/1.1", RequestLine(sent));
    EXPECT_EQ("<?xml version=\"1.0\"?>\n<SocietyAlarmStatusUpdate>\n\t<AlarmStatus>3</AlarmStatus>\n"
              "\t<ReceiptAlarmID>R-77</ReceiptAlarmID>\n</SocietyAlarmStatusUpdate>\n",
              sent.body);
    EXPECT_EQ(0, reply.result);

    ASSERT_TRUE(Exchange<SaveUploadFileInfoMsg>(
        59,
        [](SaveUploadFileInfoMsg& m) {
            m.fileInfo["name"] = "a<b.mp4";
            m.fileInfo["size"] = 12;
        },
        "cuOption", [&](const Request& r) { return Ok(r, "<SaveFileInfo/>"); }, sent, reply));
    EXPECT_EQ("<?xml version=\"1.0\"?>\n<SaveFileInfo>\n\t<Json>{\"name\":\"a&lt;b.mp4\",\"size\":12}"
              "</Json>\n</SaveFileInfo>\n",
              sent.body);
    EXPECT_EQ(0, reply.result);
}

TEST_F(GeneralRequests, PeopleCountReport)
{
    LogIn();
    struct Case {
        const char* code;
        bool replied;
    } cases[] = {{"586", true}, {"5", false}};
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        bool got = Exchange<ReportPeopleNumMsg>(
            65,
            [](ReportPeopleNumMsg& m) {
                strcpy(m.param1Text, "12");
                strcpy(m.param2Text, "4294967296");
            },
            "cuFunMessage",
            [&](const Request& r) {
                return Ok(r, std::string("<body><code>") + c.code + "</code><msg1></msg1><msg2></msg2></body>");
            },
            sent, reply, c.replied ? 3000 : 500);
        EXPECT_EQ("POST http://:0/cuFunMessage HTTP/1.1", RequestLine(sent));
        EXPECT_EQ("code=586&fromtype=0&totype=0&param1=12&param2=4294967296&msg2=&msg1=", sent.body);
        ASSERT_EQ(c.replied, got);
        if (got) {
            EXPECT_EQ(0, reply.result);
            EXPECT_EQ(1, dynamic_cast<ReportPeopleNumMsg*>(reply.record.get())->reportResult);
        }
    }
}

TEST_F(GeneralRequests, OptionNotifications)
{
    LogIn();
    const std::string data =
        "PEFjdGlvbj48VmFyaWFibGU+djE8L1ZhcmlhYmxlPjxBbGFybVR5cGU+RmlyZTwvQWxhcm1UeXBlPjxCZWdpblRpbWU+MjAyNi0xMi0yOCAw"
        "ODowMDowMDwvQmVnaW5UaW1lPjxEZXRhaWw+PFJlcG9ydGVyPkFubjwvUmVwb3J0ZXI+PFJlcG9ydFRlbD41NTUwMTAxPC9SZXBvcnRUZWw+"
        "PENhbGxQb2xpY2VUeXBlPjM8L0NhbGxQb2xpY2VUeXBlPjxIYXNWaWRlbz4yPC9IYXNWaWRlbz48VW5rbm93bj54PC9Vbmtub3duPjxQaWN0"
        "dXJlTGlzdD48UD48VHlwZT4xPC9UeXBlPjxCeXRlU3RyZWFtPkFBPC9CeXRlU3RyZWFtPjxVUkw+dTE8L1VSTD48L1A+PC9QaWN0dXJlTGlz"
        "dD48VmlkZW9MaXN0PjxWPjxEZXZpY2VJRD5EMTwvRGV2aWNlSUQ+PEJlZ2luVGltZT5iPC9CZWdpblRpbWU+PEVuZFRpbWU+ZTwvRW5kVGlt"
        "ZT48L1Y+PC9WaWRlb0xpc3Q+PFZpZGVvRGV2aWNlTGlzdD48RD48RGV2aWNlSUQ+RDI8L0RldmljZUlEPjwvRD48RD48RGV2aWNlSUQ+RDM8"
        "L0RldmljZUlEPjwvRD48L1ZpZGVvRGV2aWNlTGlzdD48L0RldGFpbD48L0FjdGlvbj4=";
    size_t from = CallbackCount();
    server.Notify("cuOption", "<SocietyAlarmNotify><ReceiptAlarmID>R-9</ReceiptAlarmID><AlarmStatus>2</AlarmStatus>"
                              "<DomainId>D-1</DomainId><DATA>" +
                                  data + "</DATA></SocietyAlarmNotify>");
    Seen note;
    SocialAlarmMsg* s = Note<SocialAlarmMsg>(52, from, note);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ("R-9", s->receiptAlarmId);
    EXPECT_EQ(2, s->alarmStatus);
    EXPECT_EQ("D-1", s->domainId);
    EXPECT_EQ("v1", s->variable);
    EXPECT_EQ("Fire", s->alarmType);
    EXPECT_EQ("2026-12-28 08:00:00", s->beginTime);
    EXPECT_EQ("Ann", s->reporter);
    EXPECT_EQ("5550101", s->reportTel);
    EXPECT_EQ(3, s->callPoliceType);
    EXPECT_EQ(1, s->hasVideo);
    EXPECT_EQ(0, s->hasPicture);
    ASSERT_EQ(1u, s->pictureList.size());
    EXPECT_EQ("AA", s->pictureList[0].byteStream);
    EXPECT_EQ("u1", s->pictureList[0].url);
    ASSERT_EQ(1u, s->videoList.size());
    EXPECT_EQ("D1", s->videoList[0].deviceId);
    EXPECT_EQ("e", s->videoList[0].endTime);
    EXPECT_EQ((std::vector<std::string>{"D2", "D3"}), s->videoDeviceList);

    from = CallbackCount();
    server.Notify("cuOption", "<TVWallRunInfoNotify><nTVWallID>12</nTVWallID><strProjName>Day plan</strProjName>"
                              "<strTaskID>T-4</strTaskID></TVWallRunInfoNotify>");
    TvWallRunInfoNotify* w = Note<TvWallRunInfoNotify>(622, from, note);
    ASSERT_NE(nullptr, w);
    EXPECT_EQ(1, w->value);
    ASSERT_EQ(4u + 256 + 256, w->runInfo.size());
    EXPECT_EQ(std::string("\x0c\0\0\0", 4), std::string(w->runInfo.data(), 4)); // wall id, little-endian
    EXPECT_STREQ("Day plan", w->runInfo.data() + 4);
    EXPECT_STREQ("T-4", w->runInfo.data() + 260);

    from = CallbackCount();
    server.Notify("cuOption", "<ManageBroadcast><caseCode>C-1</caseCode><judge>Li</judge></ManageBroadcast>");
    ManageBroadcastNotifyMsg* b = Note<ManageBroadcastNotifyMsg>(1436, from, note);
    ASSERT_NE(nullptr, b);
    EXPECT_STREQ("C-1", b->caseCode);
    EXPECT_EQ(0, b->caseNumber);
    EXPECT_STREQ("Li", b->judge);
    EXPECT_EQ(0, b->status);

    struct Case {
        const char* body;
        int cmd;
        const char* text;
    } cases[] = {
        {"<ShowLevelAlarmType><AlarmTypeId>1,5</AlarmTypeId></ShowLevelAlarmType>", 475, "1,5"},
        {"<ShowLevelAlarmType><AlarmTypeId></AlarmTypeId></ShowLevelAlarmType>", 475, nullptr},
        {"<CustomAlarmType><AlarmTypeInfo>&lt;T/&gt;</AlarmTypeInfo></CustomAlarmType>", 476, "<T/>"},
    };
    for (const Case& c : cases) {
        from = CallbackCount();
        server.Notify("cuOption", c.body);
        ASSERT_TRUE(WaitCallback(c.cmd, PAVO_KIND_NOTIFY, note, 5000, from)) << c.body;
        const PavoBlock& text = c.cmd == 475 ? dynamic_cast<ShowLevelAlarmTypeMsg*>(note.record.get())->text
                                             : dynamic_cast<CustomAlarmTypeMsg*>(note.record.get())->text;
        if (c.text) {
            EXPECT_STREQ(c.text, text.Data());
            EXPECT_EQ(int32_t(strlen(c.text) + 1), text.Length());
        } else {
            EXPECT_EQ(nullptr, text.Data());
            EXPECT_EQ(0, text.Length());
        }
    }
    // Unknown names and empty bodies: nothing.
    from = CallbackCount();
    server.Notify("cuOption", "<SomethingElse><a>1</a></SomethingElse>");
    server.Notify("cuOption", "");
    server.Notify("cuOption", "<ManageBroadcast><caseNum>8</caseNum><status>1</status></ManageBroadcast>");
    ASSERT_TRUE(WaitCallback(1436, PAVO_KIND_NOTIFY, note, 5000, from));
    EXPECT_EQ(8, dynamic_cast<ManageBroadcastNotifyMsg*>(note.record.get())->caseNumber);
    EXPECT_EQ(from + 1, CallbackCount());
}

TEST_F(GeneralRequests, CarParkChanges)
{
    LogIn();
    struct Case {
        int code;
        std::string msg1, msg2;
        int kind;
        std::string text;
    } cases[] = {
        {540, "lot A", "+full", 1, "lot A+full"},
        {541, "", "B", 2, "B"},
        {542, std::string(3000, 'x'), std::string(3000, 'y'), 3, std::string(3000, 'x') + std::string(1095, 'y')},
    };
    for (const Case& c : cases) {
        size_t from = CallbackCount();
        server.Notify("cuFunMessage", "code=" + std::to_string(c.code) +
                                          "&fromtype=0&totype=0&param1=0&param2=0&msg2=" + c.msg2 + "&msg1=" + c.msg1);
        Seen got;
        // The car-park change reaches the callback as the answer of command 9.
        ASSERT_TRUE(WaitCallback(9, PAVO_KIND_RESPONSE, got, 5000, from)) << c.code;
        EXPECT_EQ(0, got.result);
        ParkingLotChangeMsg* r = dynamic_cast<ParkingLotChangeMsg*>(got.record.get());
        ASSERT_NE(nullptr, r);
        EXPECT_EQ(c.kind, r->changeKind);
        EXPECT_EQ(c.text, r->changeText);
    }
}

TEST_F(GeneralRequests, VideoShares)
{
    LogIn();
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<ShareVideoMsg>(
        23,
        [](ShareVideoMsg& m) {
            ShareVideoInfo a;
            strcpy(a.channelId, "1000001$1$0$1");
            a.shareParam1 = 1;
            a.shareParam2 = 0;
            a.shareParam3 = -1;
            a.shareParam4 = -1; // a signed 64-bit plan id
            a.shareParam5 = int32_t(0xf60f067b);
            a.shareParam6 = 0x193; // playback time 1735000000123 as low and high words
            ShareVideoInfo unsent;
            m.shareItems = {a, unsent};
            m.shareCount = 1; // entries past the count stay home
            m.targetUserIds = {3, -2, 8};
            m.targetCount = 2;
            strcpy(m.shareText, "Gate");
        },
        "shareVideo", [&](const Request& r) { return Ok(r, "<body><useless></useless></body>"); }, sent, reply));
    EXPECT_EQ(Addressed("shareVideo"), RequestLine(sent));
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
              "<Video>\n  <Message>Gate</Message>\n  <Name>admin</Name>\n"
              "  <VideoList id=\"1000001$1$0$1\" type=\"1\" subStream=\"0\" mobile=\"-1\">\n"
              "    <planID>18446744073709551615</planID>\n    <playbackTime>1735000000123</playbackTime>\n"
              "  </VideoList>\n</Video>\n<userId>\n  <userIdList id=\"3\" />\n  <userIdList id=\"-2\" />\n</userId>\n",
              sent.body);
    EXPECT_EQ(0, reply.result);

    // A share of another user: notification 24 with the sender's id from the header.
    size_t from = CallbackCount();
    const std::string share = "<Video><Message>look</Message><Name>guard2</Name><VideoList id=\"1000003$1$0$1\" "
                              "type=\"2\" subStream=\"1\" mobile=\"0\"><planID>5</planID></VideoList></Video>";
    server.SendRaw("POST http://127.0.0.1:" + std::to_string(server.Port()) +
                   "/funShareVideo HTTP/1.1\r\n"
                   "Content-Length: " +
                   std::to_string(share.size()) +
                   "\r\nContent-Type: text/xml\r\n"
                   "CFL_Asynch:operation=funShareVideo&session=77&sequence=555&unit=CMS&id=4009\r\n\r\n" +
                   share);
    Seen note;
    ShareVideoNotifyMsg* r = Note<ShareVideoNotifyMsg>(24, from, note);
    ASSERT_NE(nullptr, r);
    ASSERT_EQ(1, r->shareCount);
    EXPECT_STREQ("1000003$1$0$1", r->shareItems[0].channelId);
    EXPECT_EQ(2, r->shareItems[0].shareParam1);
    EXPECT_EQ(1, r->shareItems[0].shareParam2);
    EXPECT_EQ(5, r->shareItems[0].shareParam4);
    EXPECT_EQ(0, r->shareItems[0].shareParam5);
    EXPECT_STREQ("look", r->shareText);
    EXPECT_EQ(4009, r->senderId);
    EXPECT_STREQ("guard2", r->senderName);

    // A body without its required elements: nothing.
    from = CallbackCount();
    server.Notify("funShareVideo", "<Video><Name>x</Name></Video>");
    server.Notify("cuOption", "<ManageBroadcast><caseNum>1</caseNum></ManageBroadcast>");
    ASSERT_TRUE(WaitCallback(1436, PAVO_KIND_NOTIFY, note, 5000, from));
    EXPECT_EQ(from + 1, CallbackCount());
}
