// TV-wall requests of the central server client: the protocol bytes each SDK
// request sends (keys, order, formats, addressing) and how each answer fills
// the SDK record or fails it; the wall controls outside the matrix body
// (layout notice, decoder playback port, picture-in-picture, lock, running
// and current tasks) and the wall events of the function messages.
#include "RequestFixture.h"
#include "sdk/Module/CmsTvWallRunInfo.h"
#include "sdk/Src/PavoRecordsDevice.h"
#include "sdk/Src/PavoRecordsTvWall.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>
#include <json/json.h>

using namespace cmstest;
using namespace Pavo;

namespace {

class TvWallRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"getTVWallConfigList", "cuGetFile", "querytvwalltasklist", "gettvwalltaskinfo", "deletuserfile",
               "updatetvwalltask", "cuControlMatrix", "cuFunMessage", "cfl_matrixplaypack", "TreskPicInPic",
               "generalJsonTransport", "cuOption"});
        LogIn();
    }
};

} // namespace

TEST_F(TvWallRequests, WallListPlaceholderAndAnswer)
{
    Request sent;
    Seen reply;
    const std::string doc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><TVWallList>"
        "<TVWallInfo dbid=\"11\" name=\"Control room\" orgCode=\"001\" stat=\"1\" right=\"7\" version=\"2\"/>"
        "<TVWallInfo dbid=\"12\" name=\"Lobby\" orgCode=\"001002\" stat=\"0\" right=\"1\" version=\"5\"/>"
        "</TVWallList>";
    ASSERT_TRUE(Exchange<GetTvWallListMsg>(
        602, [](GetTvWallListMsg&) {}, "getTVWallConfigList", [&](const Request& r) { return Ok(r, doc); }, sent,
        reply));
    EXPECT_EQ(Addressed("getTVWallConfigList"), RequestLine(sent));
    EXPECT_NE(std::string::npos, sent.head.find("Content-Type: text/xml\r\n"));
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <useless></useless>\n</body>\n", sent.body);
    EXPECT_EQ(0, reply.result);
    GetTvWallListMsg* r = dynamic_cast<GetTvWallListMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    ASSERT_EQ(2, r->entryCount);
    ASSERT_EQ(2u, r->entries.size());
    EXPECT_EQ(11, r->entries[0].dbid);
    EXPECT_STREQ("Control room", r->entries[0].name);
    EXPECT_EQ(7, r->entries[0].right);
    EXPECT_STREQ("001002", r->entries[1].orgCode);
    EXPECT_EQ(5, r->entries[1].version);

    // An empty answer body fails the request with 51.
    ASSERT_TRUE(Exchange<GetTvWallListMsg>(
        602, [](GetTvWallListMsg&) {}, "getTVWallConfigList", [&](const Request& q) { return Ok(q, ""); }, sent,
        reply));
    EXPECT_EQ(PAVO_RET_DECODE_PDU_FAILED, reply.result);
}

TEST_F(TvWallRequests, WallLayoutFile)
{
    struct Case {
        int wall;
        const char* filename;
    } cases[] = {{12, "12"}, {0, ""}};
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<GetTvWallInfoMsg>(
            603, [&](GetTvWallInfoMsg& m) { m.tvWallId = c.wall; }, "cuGetFile",
            [&](const Request& r) { return Ok(r, "<Layout rows=\"2\"/>"); }, sent, reply));
        EXPECT_EQ(std::string("id=0&type=10&compresstype=0&filename=") + c.filename + "&_orgCode=", sent.body);
        EXPECT_EQ(0, reply.result);
        GetTvWallInfoMsg* r = dynamic_cast<GetTvWallInfoMsg*>(reply.record.get());
        ASSERT_NE(nullptr, r);
        EXPECT_EQ(19, r->layoutTextLen);
        ASSERT_EQ(19u, r->layoutText.size());
        EXPECT_STREQ("<Layout rows=\"2\"/>", r->layoutText.data());
    }

    // An empty layout file answers the caller with a failure, as every empty file does.
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<GetTvWallInfoMsg>(
        603, [](GetTvWallInfoMsg& m) { m.tvWallId = 12; }, "cuGetFile", [&](const Request& r) { return Ok(r, ""); },
        sent, reply));
    EXPECT_EQ(PAVO_RET_CMS_RET_ERROR, reply.result);
    GetTvWallInfoMsg* r = dynamic_cast<GetTvWallInfoMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(0, r->layoutTextLen);
}

TEST_F(TvWallRequests, TaskListIsUnaddressed)
{
    Request sent;
    Seen reply;
    const std::string doc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Task id=\"3\" name=\"Day\" des=\"Gates\" />\n"
        "<Task id=\"4\" name=\"" +
        std::string(80, 'n') + "\" des=\"\" />\n";
    ASSERT_TRUE(Exchange<GetTvWallSchemeListMsg>(
        612, [](GetTvWallSchemeListMsg& m) { m.tvWallId = 11; }, "querytvwalltasklist",
        [&](const Request& r) { return Ok(r, doc); }, sent, reply));
    EXPECT_EQ("POST http://:0/querytvwalltasklist HTTP/1.1", RequestLine(sent));
    EXPECT_EQ("tvwallId=11", sent.body);
    EXPECT_EQ(0, reply.result);
    GetTvWallSchemeListMsg* r = dynamic_cast<GetTvWallSchemeListMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    ASSERT_EQ(2, r->taskCount);
    EXPECT_EQ(3, r->tasks[0].taskId);
    EXPECT_STREQ("Gates", r->tasks[0].desc);
    EXPECT_EQ(std::string(63, 'n'), r->tasks[1].name);

    // A body that is not a document fails the request with 51.
    ASSERT_TRUE(Exchange<GetTvWallSchemeListMsg>(
        612, [](GetTvWallSchemeListMsg&) {}, "querytvwalltasklist",
        [&](const Request& q) { return Ok(q, "<Task id=\"1\""); }, sent, reply));
    EXPECT_EQ(PAVO_RET_DECODE_PDU_FAILED, reply.result);
}

TEST_F(TvWallRequests, TaskContent)
{
    struct Case {
        const char* body;
        int result;
        const char* text;
    } cases[] = {
        {"count=12&data=<T a=\"1&2\"/>", 0, "<T a=\"1&2\"/>"},
        {"count=40&data=<T/>", 0, "<T/>"}, // never more than came
        {"count=0&data=<T/>", PAVO_RET_DECODE_PDU_FAILED, nullptr},
        {"count=4", PAVO_RET_DECODE_PDU_FAILED, nullptr},
    };
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<GetTvWallSchemeInfoMsg>(
            613,
            [](GetTvWallSchemeInfoMsg& m) {
                m.taskId = 7;
                m.tvWallId = 11;
                strcpy(m.deviceCode, "DEC-01");
                m.type = 2;
            },
            "gettvwalltaskinfo", [&](const Request& r) { return Ok(r, c.body, "application/octet-stream"); }, sent,
            reply))
            << c.body;
        EXPECT_EQ("POST http://:0/gettvwalltaskinfo HTTP/1.1", RequestLine(sent));
        EXPECT_EQ("taskId=7&tvwallId=11&deviceCode=DEC-01&type=2", sent.body);
        EXPECT_EQ(c.result, reply.result) << c.body;
        GetTvWallSchemeInfoMsg* r = dynamic_cast<GetTvWallSchemeInfoMsg*>(reply.record.get());
        ASSERT_NE(nullptr, r);
        if (c.text) {
            EXPECT_STREQ(c.text, r->taskText.data()) << c.body;
            EXPECT_EQ(int(strlen(c.text)) + 1, r->taskTextSize) << c.body;
        }
    }
}

TEST_F(TvWallRequests, DeleteAndRenameTasks)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<DelTvWallTaskMsg>(
        614,
        [](DelTvWallTaskMsg& m) {
            m.tvWallId = 11;
            m.taskId = 3;
            strcpy(m.filename, "ignored.xml");
        },
        "deletuserfile", [&](const Request& r) { return Ok(r, "<body><result>0</result></body>"); }, sent, reply));
    EXPECT_EQ("POST http://:0/deletuserfile HTTP/1.1", RequestLine(sent));
    EXPECT_EQ("filename=&tvwallId=11&taskId=3", sent.body);
    EXPECT_EQ(0, reply.result);

    ASSERT_TRUE(Exchange<ModifySchemeBaseInfoMsg>(
        615,
        [](ModifySchemeBaseInfoMsg& m) {
            m.tvWallId = 11;
            m.taskId = 3;
            strcpy(m.name, "Night");
            strcpy(m.desc, "Gates only");
        },
        "updatetvwalltask", [&](const Request& r) { return Ok(r, "<body><useless>a</useless></body>"); }, sent, reply));
    EXPECT_EQ("taskId=3&tvwallId=11&name=Night&desc=Gates only", sent.body);
    EXPECT_EQ(0, reply.result);

    // A refusal of the server becomes the SDK code of its status.
    ASSERT_TRUE(Exchange<ModifySchemeBaseInfoMsg>(
        615, [](ModifySchemeBaseInfoMsg&) {}, "updatetvwalltask",
        [&](const Request& r) { return ScriptedCms::Answer(r, 5600, "<body><useless>a</useless></body>"); }, sent,
        reply));
    EXPECT_EQ(CMSClientMdl::MapStatus(5600, 376), reply.result);
}

TEST_F(TvWallRequests, MatrixControlBodies)
{
    const std::string user = "clientid=4001&matrixId=";
    const std::string zero4 = "left=0.000000&top=0.000000&width=0.000000&height=0.000000&";
    Request sent;
    Seen reply;
    auto ok = [&](const Request& r) { return Ok(r, "<body><session>1</session></body>"); };

    ASSERT_TRUE(Exchange<TvWallPowerControlMsg>(
        608,
        [](TvWallPowerControlMsg& m) {
            strcpy(m.matrixId, "MX-1");
            m.tvWallDBId = 9;
            m.tvIndex = 2;
            m.power = 5;
        },
        "cuControlMatrix", ok, sent, reply));
    EXPECT_EQ(user + "MX-1&type=8&tvIndex=2&screenId=0&subTvIndex=0&splitNum=0&tvWallDBId=9&" + zero4 +
                  "tvType=1&tvWallVersion=0&task=&zoder=0",
              sent.body);
    EXPECT_EQ(0, reply.result);

    ASSERT_TRUE(Exchange<TvWallScreenAddFrameMsg>(
        623,
        [](TvWallScreenAddFrameMsg& m) {
            strcpy(m.matrixId, "MX-2");
            m.tvWallDBId = 9;
            m.screenId = 4;
            m.subTvIndex = 1;
            m.tvIndex = 3;
            m.tvType = 2;
            m.frame = 1;
        },
        "cuControlMatrix", ok, sent, reply));
    EXPECT_EQ(user + "MX-2&type=13&tvIndex=3&screenId=4&subTvIndex=1&splitNum=1&tvWallDBId=9&" + zero4 +
                  "tvType=2&tvWallVersion=0&task=&zoder=0",
              sent.body);

    // The task is sent with its length; a length of 0 sends an empty task,
    // a length past the text stops at the text.
    struct Case {
        const char* text;
        int length;
        const char* task;
    } cases[] = {
        {"<Task id=\"1\"/>", 14, "<Task id=\"1\"/>"},
        {"<Task id=\"1\"/>", 6, "<Task "},
        {"<Task/>", 0, ""},
        {"<Task/>", 500, "<Task/>"},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStdout();
        bool exchanged = Exchange<MapToTvWallMsg>(
            604,
            [&](MapToTvWallMsg& m) {
                m.type = 1;
                strcpy(m.matrixId, "MX-3");
                m.tvIndex = 1;
                m.screenId = 2;
                m.subTvIndex = 3;
                m.splitNum = 4;
                m.tvType = 5;
                m.tvWallDBId = 6;
                m.tvWallVersion = 7;
                m.left = 0.25f;
                m.top = 0.5f;
                m.width = 0.75f;
                m.height = 1.0f;
                m.taskData.assign(c.text, c.text + strlen(c.text) + 1);
                m.taskDataLen = c.length;
            },
            "cuControlMatrix", ok, sent, reply);
        // The task length is told on standard output before the request goes.
        const std::string out = ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(exchanged) << c.length;
        EXPECT_NE(std::string::npos, out.find("control.tasklen=" + std::to_string(c.length) + "\n")) << out;
        EXPECT_EQ(user +
                      "MX-3&type=1&tvIndex=1&screenId=2&subTvIndex=3&splitNum=4&tvWallDBId=6&"
                      "left=0.250000&top=0.500000&width=0.750000&height=1.000000&tvType=5&tvWallVersion=7&task=" +
                      c.task + "&zoder=0",
                  sent.body)
            << c.length;
        EXPECT_EQ(0, reply.result);
    }
}

TEST_F(TvWallRequests, StrayAndRepeatedAnswersAreDropped)
{
    Request sent;
    Seen reply;
    std::string first;
    ASSERT_TRUE(Exchange<GetTvWallSchemeListMsg>(
        612, [](GetTvWallSchemeListMsg&) {}, "querytvwalltasklist",
        [&](const Request& r) {
            first = Ok(r, "<Task id=\"1\" name=\"a\" des=\"b\"/>");
            return first;
        },
        sent, reply));
    EXPECT_EQ(0, reply.result);
    size_t replies = this->replies->Size();
    // The same answer again, and one for a sequence never asked: no reply,
    // and the module goes on serving.
    server.SendRaw(first);
    Request stray = sent;
    stray.sequence = 999999;
    server.SendRaw(Ok(stray, "<Task id=\"2\" name=\"c\" des=\"d\"/>"));
    ASSERT_TRUE(Exchange<GetTvWallSchemeListMsg>(
        612, [](GetTvWallSchemeListMsg&) {}, "querytvwalltasklist", [&](const Request& r) { return Ok(r, "<Other/>"); },
        sent, reply));
    EXPECT_EQ(0, reply.result);
    EXPECT_EQ(replies + 1, this->replies->Size());
}

TEST_F(TvWallRequests, LayoutNoticeEndsWithoutReply)
{
    Request sent;
    Seen reply;
    bool replied = Exchange<TvWallLayoutCfgMsg>(
        616, [](TvWallLayoutCfgMsg& m) { m.tvWallId = 12; }, "cuFunMessage",
        [&](const Request& r) { return Ok(r, "<body><code>56</code><msg1></msg1><msg2></msg2></body>"); }, sent, reply,
        500);
    EXPECT_FALSE(replied);
    EXPECT_EQ("code=56&fromtype=0&totype=0&param1=0&param2=0&msg2=&msg1=12", sent.body);
    EXPECT_EQ(Addressed("cuFunMessage"), RequestLine(sent));
}

TEST_F(TvWallRequests, DecoderPlayPortIsSentWithoutWaiting)
{
    Request sent = SentOnly<TvWallSNVDPlayPortMsg>(
        617,
        [](TvWallSNVDPlayPortMsg& m) {
            strcpy(m.devid, "DEC-01");
            m.port = 9000;
            m.speed = 1.5f;
        },
        "cfl_matrixplaypack", 300);
    EXPECT_EQ("speed=1.500000&port=9000&devid=DEC-01", sent.body);
}

TEST_F(TvWallRequests, PictureInPictureDocument)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<PIPMapToTvWallMsg>(
        618,
        [](PIPMapToTvWallMsg& m) {
            strcpy(m.matrixId, "MX-1");
            for (int i = 0; i < 4; ++i)
                m.entries[i] = PipEntry{i + 1, 0, 0, 960, 540, 2 * i + 1, 2 * i + 2, i % 2};
        },
        "TreskPicInPic", [&](const Request& r) { return Ok(r, "<body><state>1</state></body>"); }, sent, reply));
    std::string screens;
    for (int i = 0; i < 4; ++i)
        screens += "\t<Screen screenID=\"" + std::to_string(i + 1) +
                   "\" left=\"0\" top=\"0\" right=\"960\" bottom=\"540\" bigChn=\"" + std::to_string(2 * i + 1) +
                   "\" smallChn=\"" + std::to_string(2 * i + 2) + "\" pip=\"" + std::to_string(i % 2) + "\" />\n";
    EXPECT_EQ("clientid=4001&matrixId=MX-1&data=<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PicInPic>\n" + screens +
                  "</PicInPic>\n",
              sent.body);
    EXPECT_EQ(0, reply.result);

    // A matrix id that would add keys is refused unsent.
    int before = server.Count("TreskPicInPic");
    ASSERT_TRUE(Ask<PIPMapToTvWallMsg>(
        618, [](PIPMapToTvWallMsg& m) { strcpy(m.matrixId, "MX&clientid=1"); }, reply));
    EXPECT_EQ(PAVO_RET_SERIALIZE_PDU_FAILED, reply.result);
    EXPECT_EQ(before, server.Count("TreskPicInPic"));
}

TEST_F(TvWallRequests, LockCarriesTheRequestSequence)
{
    Request sent;
    Seen reply;
    int own = 0;
    ASSERT_TRUE(Exchange<TvWallLockMsg>(
        619,
        [&](TvWallLockMsg& m) {
            own = m.nSequence;
            m.tvwallid = 11;
            m.clientid = 4001;
            strcpy(m.clientname, "op1");
            m.clientlevel = 3;
            m.lock = 1;
            m.retaintime = 60;
        },
        "generalJsonTransport",
        [&](const Request& r) {
            return Ok(r,
                      "{\"id\":" + std::to_string(r.sequence) +
                          ",\"method\":\"matrix.LockTvwallResponse\",\"result\":false,"
                          "\"params\":{\"tvwallid\":11,\"lock\":1,\"clientname\":\"op2\"},\"error\":{\"code\":1205}}",
                      "application/json");
        },
        sent, reply));
    EXPECT_EQ("{\n   \"id\" : " + std::to_string(own) +
                  ",\n   \"method\" : \"matrix.LockTvwall\",\n   \"params\" : {\n      \"clientid\" : 4001,\n"
                  "      \"clientlevel\" : 3,\n      \"clientname\" : \"op1\",\n      \"lock\" : 1,\n"
                  "      \"retaintime\" : 60,\n      \"tvwallid\" : 11\n   }\n}\n",
              sent.body);
    EXPECT_NE(unsigned(own), sent.sequence);
    EXPECT_EQ(Addressed("generalJsonTransport"), RequestLine(sent));
    EXPECT_EQ(0, reply.result);
    // The whole answer reaches the caller.
    TvWallLockMsg* r = dynamic_cast<TvWallLockMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_FALSE(r->responseJson["result"].asBool());
    EXPECT_EQ(11, r->responseJson["params"]["tvwallid"].asInt());
    EXPECT_EQ("op2", r->responseJson["params"]["clientname"].asString());
    EXPECT_EQ(1205, r->responseJson["error"]["code"].asInt());
}

TEST_F(TvWallRequests, CurrentTaskIsUnaddressedWithNullParams)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<TvWallCurrentTaskMsg>(
        624, [](TvWallCurrentTaskMsg&) {}, "generalJsonTransport",
        [&](const Request& r) {
            return Ok(r, "{\"id\":" + std::to_string(r.sequence) + ",\"result\":{\"taskId\":7}}", "application/json");
        },
        sent, reply));
    EXPECT_EQ("POST http://:0/generalJsonTransport HTTP/1.1", RequestLine(sent));
    EXPECT_EQ("{\n   \"id\" : " + std::to_string(sent.sequence) +
                  ",\n   \"method\" : \"matrix.getCurrentTask\",\n   \"params\" : null\n}\n",
              sent.body);
    EXPECT_EQ(0, reply.result);
    TvWallCurrentTaskMsg* r = dynamic_cast<TvWallCurrentTaskMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(7, r->responseJson["result"]["taskId"].asInt());
}

TEST_F(TvWallRequests, RunningTasksOfAWall)
{
    Request sent;
    Seen reply;
    const std::string answer =
        "<GetTVWallRunInfo><nCount>2</nCount><nWallID0>11</nWallID0><strProjName0>Day</strProjName0>"
        "<strTaskID0>T-1</strTaskID0><strProjName1>" +
        std::string(300, 'p') + "</strProjName1></GetTVWallRunInfo>";
    ASSERT_TRUE(Exchange<TvWallProjRunInfoMsg>(
        621, [](TvWallProjRunInfoMsg& m) { m.tvWallId = 11; }, "cuOption",
        [&](const Request& r) { return Ok(r, answer); }, sent, reply));
    EXPECT_NE(std::string::npos, sent.body.find("<GetTVWallRunInfo>")) << sent.body;
    EXPECT_NE(std::string::npos, sent.body.find("<nTVWallId>11</nTVWallId>")) << sent.body;
    EXPECT_EQ(0, reply.result);
    TvWallProjRunInfoMsg* r = dynamic_cast<TvWallProjRunInfoMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(2, r->value);
    ASSERT_EQ(2 * kRunTaskEntrySize, r->runInfo.size());
    // The entries in memory: little-endian wall id, then two 256-byte texts.
    EXPECT_EQ(11, r->runInfo[0]);
    EXPECT_EQ(0, r->runInfo[1]);
    EXPECT_EQ(std::string("Day"), std::string(r->runInfo.data() + 4));
    EXPECT_EQ(std::string("T-1"), std::string(r->runInfo.data() + 260));
    CmsRunTask second;
    ASSERT_TRUE(ReadRunTask(r->runInfo, 1, second));
    EXPECT_EQ(0, second.wallId); // missing: 0
    EXPECT_EQ(std::string(255, 'p'), second.projectName);
    EXPECT_EQ("", second.taskId);
    EXPECT_FALSE(ReadRunTask(r->runInfo, 2, second));

    // A count below 1 releases the request without a reply.
    EXPECT_FALSE(Exchange<TvWallProjRunInfoMsg>(
        621, [](TvWallProjRunInfoMsg&) {}, "cuOption",
        [&](const Request& q) { return Ok(q, "<GetTVWallRunInfo><nCount>0</nCount></GetTVWallRunInfo>"); }, sent, reply,
        500));
}

TEST_F(TvWallRequests, WallEventsOfFunctionMessages)
{
    // Wall notifications reach the callbacks of the TV-wall range.
    Listen(9);
    const std::string longText(100, 'o');
    struct Case {
        int code, fromtype;
        int kind, first, second, third;
        const char* name;
        std::string org, text;
    } cases[] = {
        {205, 0, 0, 11, 3, 0, "Hall", std::string(63, 'o'), ""},
        {206, 1, 1, 11, 3, 0, "Hall", std::string(63, 'o'), ""},
        {206, 7, 0, 0, 0, 0, "", "", ""},
        {207, 0, 2, 11, 0, 0, "", "", ""},
        {212, 0, 3, 11, 0, 3, "", "", ""},
        {213, 0, 4, 11, 0, 0, "", "", "Hall"},
    };
    for (const Case& c : cases) {
        size_t from = CallbackCount();
        // param1 carries a 64-bit key: the record keeps its low 32 bits.
        server.Notify("cuFunMessage", "code=" + std::to_string(c.code) + "&fromtype=" + std::to_string(c.fromtype) +
                                          "&totype=0&param1=4294967307&param2=3&msg2=" + longText + "&msg1=Hall");
        Seen note;
        ASSERT_TRUE(WaitCallback(611, PAVO_KIND_NOTIFY, note, 5000, from)) << c.code;
        TvWallNotifyMsg* r = dynamic_cast<TvWallNotifyMsg*>(note.record.get());
        ASSERT_NE(nullptr, r);
        EXPECT_EQ(c.kind, r->changeKind) << c.code;
        EXPECT_EQ(c.first, r->wall.dbid) << c.code;
        EXPECT_EQ(c.second, r->wall.stat) << c.code;
        EXPECT_EQ(c.third, r->wall.right) << c.code;
        EXPECT_STREQ(c.name, r->wall.name) << c.code;
        EXPECT_EQ(c.org, r->wall.orgCode) << c.code;
        EXPECT_EQ(c.text, r->text) << c.code;
        EXPECT_GT(r->nSequence, 0);
    }
}
