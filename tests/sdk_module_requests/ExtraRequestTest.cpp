// Extra requests of the central server client: the organisation text of a
// domain, all domains, users bound to cameras, messages between clients,
// the talk log, sharing a live stream, menu tools and news, and the server's
// notices (domain changes and status, relations, news, shared streams,
// client messages, navigation).
#include "RequestFixture.h"
#include "sdk/Src/PavoRecordsShare.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

class ExtraRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"cuGetOrgTree", "CUGetAllDomainInfo", "CU_GetUserCameraId", "CU_CUToCU", "CU_TalkLog", "cuRequestVideo",
               "ShareRtspUrl", "cuStopVideo", "CU_GetMenuTool", "CU_GetNews"});
        LogIn();
        ASSERT_GT(ListenToCategoryOf(NotifyNewsMsg()), 1);
    }
    // Callbacks of cmd at or after index from.
    int NotesOf(int cmd, size_t from)
    {
        std::lock_guard<std::mutex> l(cbMutex);
        int n = 0;
        for (size_t i = from; i < callbacks.size(); ++i)
            n += callbacks[i].cmd == cmd;
        return n;
    }
};

const char* kVideoAnswer = "<body><port>554</port><type>1</type><rate>0</rate><stum>0</stum><protocol>1</protocol>"
                           "<stumport>0</stumport><session>812</session><token>4000000123</token>"
                           "<ip>10.1.1.1</ip><url>rtsp://10.1.1.1:554/live/D1$3</url><model>0</model>"
                           "<manufacturer>0</manufacturer><username></username><password></password>"
                           "<trackID>701</trackID></body>";

std::string ShareAnswer(const Request& r, int code)
{
    return ScriptedCms::Answer(r, 200, "_fromCameraID=&_toCameraID=&_sessionId=0&_operateCode=" + std::to_string(code),
                               "application/octet-stream");
}

} // namespace

TEST_F(ExtraRequests, OrganisationTextOfADomain)
{
    Request sent;
    Seen reply;
    const std::string doc = "<Organization><Department coding=\"001002\"/></Organization>";
    ASSERT_TRUE(Exchange<GetOrgTreeMsg>(
        1502, [](GetOrgTreeMsg& r) { strcpy(r.code, "001002"); }, "cuGetOrgTree",
        [&](const Request& r) { return Ok(r, doc); }, sent, reply));
    EXPECT_EQ("id=4001&type=13&compresstype=0&subType=-1&code=001002&time=0&reserved=0", sent.body);
    EXPECT_EQ(0, reply.result);
    GetOrgTreeMsg* r = dynamic_cast<GetOrgTreeMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(int(doc.size()), r->treeTextLen);
    ASSERT_EQ(doc.size() + 1, r->treeText.size());
    EXPECT_STREQ(doc.c_str(), r->treeText.data());
}

TEST_F(ExtraRequests, AllDomains)
{
    Request sent;
    Seen reply;
    const std::string doc =
        "<?xml version=\"1.0\"?><DomainInfos><Domain id=\"1\" ip=\"10.0.0.1\" port=\"9000\" name=\"North\""
        " status=\"1\"/><Peer id=\"7\" ip=\"10.0.0.7\" name=\"South\"/></DomainInfos>";
    ASSERT_TRUE(Exchange<GetAllDomainInfoMsg>(
        1504, [](GetAllDomainInfoMsg&) {}, "CUGetAllDomainInfo", [&](const Request& r) { return Ok(r, doc); }, sent,
        reply));
    EXPECT_EQ("", sent.body);
    EXPECT_EQ(0, reply.result);
    GetAllDomainInfoMsg* r = dynamic_cast<GetAllDomainInfoMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    ASSERT_EQ(2, r->domainCount);
    ASSERT_EQ(2u, r->domains.size());
    EXPECT_EQ(1, r->domains[0].id);
    EXPECT_STREQ("10.0.0.1", r->domains[0].ip);
    EXPECT_EQ(9000, r->domains[0].port);
    EXPECT_STREQ("North", r->domains[0].name);
    EXPECT_EQ(1, r->domains[0].status);
    EXPECT_EQ(7, r->domains[1].id);
    EXPECT_EQ(0, r->domains[1].port); // missing attributes read as 0
    EXPECT_EQ(0, r->domains[1].status);

    for (const char* bad : {"", "<Domains/>", "<DomainInfos"}) {
        ASSERT_TRUE(Exchange<GetAllDomainInfoMsg>(
            1504, [](GetAllDomainInfoMsg&) {}, "CUGetAllDomainInfo", [&](const Request& q) { return Ok(q, bad); }, sent,
            reply));
        EXPECT_EQ(PAVO_RET_DECODE_PDU_FAILED, reply.result) << bad;
    }
}

TEST_F(ExtraRequests, UsersBoundToCameras)
{
    Request sent;
    Seen reply;
    const std::string doc =
        "<ResourceBandInfo><Band userid=\"12\" user=\"kim\" id=\"D1$1\" tel=\"555-01\" level=\"3\"/>"
        "<X user=\"lee\"/></ResourceBandInfo>";
    ASSERT_TRUE(Exchange<GetUserCameraIdMsg>(
        1507, [](GetUserCameraIdMsg& r) { r.userId = -1; }, "CU_GetUserCameraId",
        [&](const Request& r) { return Ok(r, doc); }, sent, reply));
    EXPECT_EQ("_flag=0&_userId=4294967295&_domainId=", sent.body);
    EXPECT_EQ(0, reply.result);
    GetUserCameraIdMsg* r = dynamic_cast<GetUserCameraIdMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    ASSERT_EQ(2, r->bandCount);
    EXPECT_EQ(12, r->bands[0].userId);
    EXPECT_STREQ("kim", r->bands[0].user);
    EXPECT_STREQ("D1$1", r->bands[0].cameraId);
    EXPECT_STREQ("555-01", r->bands[0].tel);
    EXPECT_EQ(3, r->bands[0].level);
    EXPECT_STREQ("lee", r->bands[1].user);
    EXPECT_EQ(0, r->bands[1].userId);

    ASSERT_TRUE(Exchange<GetUserCameraIdMsg>(
        1507, [](GetUserCameraIdMsg& q) { q.userId = 9; }, "CU_GetUserCameraId",
        [&](const Request& q) { return Ok(q, "<ResourceBandInfo/>"); }, sent, reply));
    EXPECT_EQ(0, reply.result);
    EXPECT_EQ(0, dynamic_cast<GetUserCameraIdMsg*>(reply.record.get())->bandCount);
    ASSERT_TRUE(Exchange<GetUserCameraIdMsg>(
        1507, [](GetUserCameraIdMsg&) {}, "CU_GetUserCameraId", [&](const Request& q) { return Ok(q, "not xml"); },
        sent, reply));
    EXPECT_EQ(PAVO_RET_DECODE_PDU_FAILED, reply.result);
}

TEST_F(ExtraRequests, MessageToAnotherClient)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<ToCUMsg>(
        1509,
        [](ToCUMsg& r) {
            r.direction = 0;
            r.grade = 2;
            strcpy(r.from, "alice");
            strcpy(r.to, "bob");
            strcpy(r.messageName, "Chat");
            r.params.resize(1);
            strcpy(r.params[0].name, "text");
            strcpy(r.params[0].value, "hello");
            r.paramCount = 1;
        },
        "CU_CUToCU",
        [&](const Request& r) {
            return Ok(
                r, "<?xml version=\"1.0\"?>\n<Ack>\n\t<from>bob</from>\n\t<seen>1</seen>\n\t<to>alice</to>\n</Ack>\n");
        },
        sent, reply));
    EXPECT_EQ("<?xml version=\"1.0\"?>\n<Chat>\n\t<from>alice</from>\n\t<grade>2</grade>\n\t<text>hello</text>\n"
              "\t<to>bob</to>\n</Chat>\n",
              sent.body);
    EXPECT_NE(std::string::npos, sent.head.find("Content-Type: text/xml\r\n"));
    EXPECT_EQ(0, reply.result);
    ToCUMsg* r = dynamic_cast<ToCUMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(1, r->direction);
    EXPECT_STREQ("bob", r->from);
    EXPECT_STREQ("alice", r->to);
    EXPECT_STREQ("Ack", r->messageName);
    ASSERT_EQ(3, r->paramCount);
    EXPECT_STREQ("from", r->params[0].name);
    EXPECT_STREQ("seen", r->params[1].name);
    EXPECT_STREQ("1", r->params[1].value);

    // Answering a received message sends the server an answer and waits for nothing.
    int before = server.Count("CU_CUToCU");
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(1509);
    ToCUMsg* answer = dynamic_cast<ToCUMsg*>(msg->GetInnerMsg());
    answer->direction = 1;
    answer->answeredSequence = 321;
    strcpy(answer->from, "alice");
    strcpy(answer->to, "bob");
    strcpy(answer->messageName, "Ok");
    ASSERT_EQ(0, msg->SendTo(replies.get(), cms, false));
    ASSERT_TRUE(server.WaitFor("CU_CUToCU", before + 1, 5000));
    Request back = LastSeen("CU_CUToCU");
    EXPECT_EQ(0u, back.head.find("HTTP/1.1 200 OK\r\n"));
    EXPECT_EQ(321u, back.sequence);
    EXPECT_EQ("<?xml version=\"1.0\"?>\n<Ok>\n\t<from>alice</from>\n\t<to>bob</to>\n</Ok>\n", back.body);

    ASSERT_TRUE(Ask<ToCUMsg>(
        1509, [](ToCUMsg& q) { q.direction = 2; }, reply, 3000));
    EXPECT_EQ(-1, reply.result);
}

TEST_F(ExtraRequests, TalkLogIsRepliedAtOnce)
{
    Seen reply;
    int before = server.Count("CU_TalkLog");
    ASSERT_TRUE(Ask<TalkLogMsg>(
        1510,
        [](TalkLogMsg& r) {
            const int32_t v[8] = {4001, 0, 2, 1, int32_t(0x2A05F200), 1, int32_t(0x2A05F23D), 1}; // 5000000000 and +61
            memcpy(r.values, v, sizeof v);
            strcpy(r.text, "D1$1$0$1");
            strcpy(r.longText, "door & gate");
        },
        reply, 3000));
    EXPECT_EQ(0, reply.result);
    ASSERT_TRUE(server.WaitFor("CU_TalkLog", before + 1, 5000));
    Request sent = LastSeen("CU_TalkLog");
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<TalkLog _talktype=\"2\" _starttime=\"5000000000\" _endtime=\"5000000061\" _nUserId=\"4001\""
              " _nTalkCount=\"1\" _nAudioType=\"1\" _nResult=\"0\" _message=\"door &amp; gate\">\n"
              "\t<_camera>D1$1$0$1</_camera>\n</TalkLog>\n",
              sent.body);
    EXPECT_EQ(std::string::npos, sent.head.find("Content-Type"));
}

// The talk component names no user (the record's -1): the log names the one logged in.
TEST_F(ExtraRequests, TalkLogOfNoNamedUserCarriesTheLoggedInUser)
{
    Seen reply;
    int before = server.Count("CU_TalkLog");
    ASSERT_TRUE(Ask<TalkLogMsg>(
        1510, [](TalkLogMsg& r) { strcpy(r.text, "D1$1$0$1"); }, reply, 3000));
    EXPECT_EQ(0, reply.result);
    ASSERT_TRUE(server.WaitFor("CU_TalkLog", before + 1, 5000));
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<TalkLog _talktype=\"1\" _starttime=\"0\" _endtime=\"0\" _nUserId=\"4001\""
              " _nTalkCount=\"1\" _nAudioType=\"1\" _nResult=\"0\" _message=\"\">\n"
              "\t<_camera>D1$1$0$1</_camera>\n</TalkLog>\n",
              LastSeen("CU_TalkLog").body);
}

TEST_F(ExtraRequests, ShareAndStopSharingAStream)
{
    Request sent;
    Seen reply;
    int key = 0;
    {
        // The stream is opened, then offered with its address under the stream request's sequence.
        int before = server.Count("ShareRtspUrl");
        std::future<bool> asked = std::async(std::launch::async, [&] {
            return Ask<ShareRtspUrlMsg>(
                1511,
                [](ShareRtspUrlMsg& r) {
                    r._operateCode = 1;
                    r._grade = 4;
                    strcpy(r._fromCameraID, "u1");
                    strcpy(r._toCameraID, "u2");
                    strcpy(r._shareCameraID, "D1$1$0$3");
                },
                reply, 8000);
        });
        ASSERT_TRUE(server.WaitFor("cuRequestVideo", 1, 5000));
        Request video = LastSeen("cuRequestVideo");
        EXPECT_EQ("cameraid=D1$3&type=1&mobile=0&planId=0&_trackID=701&streamtype=1", video.body);
        key = int(video.sequence);
        server.SendRaw(Ok(video, kVideoAnswer));
        ASSERT_TRUE(server.WaitFor("ShareRtspUrl", before + 1, 5000));
        Request offer = LastSeen("ShareRtspUrl");
        EXPECT_EQ("_operateCode=1&_fromCameraID=u1&_toCameraID=u2&_rtspUrl=rtsp://10.1.1.1:554/live/D1$3"
                  "&_shareCameraID=D1$1$0$3&_token=4000000123&_grade=4&_sessionId=" +
                      std::to_string(key),
                  offer.body);
        server.SendRaw(ShareAnswer(offer, 1));
        ASSERT_TRUE(asked.get());
        EXPECT_EQ(0, reply.result);
        EXPECT_EQ(key, dynamic_cast<ShareRtspUrlMsg*>(reply.record.get())->sessionId);
    }
    {
        // Withdrawn and refused: the stream is stopped with its stored session number.
        auto stop = [&](ShareRtspUrlMsg& r) {
            r._operateCode = 2;
            r.sessionId = key;
            r._grade = 4;
            strcpy(r._fromCameraID, "u1");
            strcpy(r._toCameraID, "u2");
            strcpy(r._shareCameraID, "D1$1$0$3");
        };
        std::future<bool> asked =
            std::async(std::launch::async, [&] { return Ask<ShareRtspUrlMsg>(1511, stop, reply, 8000); });
        ASSERT_TRUE(server.WaitFor("ShareRtspUrl", 2, 5000));
        Request withdraw = LastSeen("ShareRtspUrl");
        EXPECT_EQ("_operateCode=2&_fromCameraID=u1&_toCameraID=u2&_rtspUrl=rtsp://10.1.1.1:554/live/D1$3"
                  "&_shareCameraID=D1$1$0$3&_token=4000000123&_grade=4&_sessionId=" +
                      std::to_string(key),
                  withdraw.body);
        server.SendRaw(ShareAnswer(withdraw, 2));
        ASSERT_TRUE(server.WaitFor("cuStopVideo", 1, 5000));
        Request stopVideo = LastSeen("cuStopVideo");
        EXPECT_EQ("planId=0&session=812", stopVideo.body);
        server.SendRaw(Ok(stopVideo, "<body><useless></useless></body>"));
        ASSERT_TRUE(asked.get());
        EXPECT_EQ(0, reply.result);

        // The entry is gone: a second stop fails at once.
        ASSERT_TRUE(Ask<ShareRtspUrlMsg>(1511, stop, reply, 3000));
        EXPECT_EQ(-1, reply.result);
        EXPECT_EQ(2, server.Count("ShareRtspUrl"));
    }
    ASSERT_TRUE(Ask<ShareRtspUrlMsg>(
        1511, [](ShareRtspUrlMsg& r) { r._operateCode = 3; }, reply, 3000));
    EXPECT_EQ(-1, reply.result);

    // An answer with an operate code of neither kind fails the offer instead of leaving it waiting.
    EXPECT_FALSE(Exchange<ShareRtspUrlMsg>(
        1511,
        [](ShareRtspUrlMsg& r) {
            r._operateCode = 1;
            strcpy(r._shareCameraID, "D1$1$0$3");
        },
        "cuRequestVideo", [&](const Request& r) { return Ok(r, kVideoAnswer); }, sent, reply, 300)); // offer still open
    ASSERT_TRUE(server.WaitFor("ShareRtspUrl", 3, 5000));
    Seen odd;
    std::future<bool> asked = std::async(std::launch::async, [&] {
        std::unique_lock<std::mutex> l(replies->mutex);
        return replies->cv.wait_for(l, std::chrono::milliseconds(5000), [&] {
            for (const Seen& s : replies->items)
                if (s.cmd == 1511 && s.result == PAVO_RET_DECODE_PDU_FAILED) {
                    odd = s;
                    return true;
                }
            return false;
        });
    });
    server.SendRaw(ShareAnswer(LastSeen("ShareRtspUrl"), 7));
    EXPECT_TRUE(asked.get());
}

TEST_F(ExtraRequests, ShareAStreamWhoseAddressHasAQuery)
{
    // The stream server's address carries "?key=value": it is offered as it came.
    std::string answer = kVideoAnswer;
    const std::string plain = "rtsp://10.1.1.1:554/live/D1$3";
    answer.replace(answer.find(plain), plain.size(), "rtsp://10.1.1.1:554/live?camera=D1$3");
    Seen reply;
    int before = server.Count("ShareRtspUrl");
    std::future<bool> asked = std::async(std::launch::async, [&] {
        return Ask<ShareRtspUrlMsg>(
            1511,
            [](ShareRtspUrlMsg& r) {
                r._operateCode = 1;
                strcpy(r._shareCameraID, "D1$1$0$3");
            },
            reply, 8000);
    });
    ASSERT_TRUE(server.WaitFor("cuRequestVideo", 1, 5000));
    Request video = LastSeen("cuRequestVideo");
    server.SendRaw(Ok(video, answer));
    ASSERT_TRUE(server.WaitFor("ShareRtspUrl", before + 1, 5000));
    Request offer = LastSeen("ShareRtspUrl");
    EXPECT_EQ("_operateCode=1&_fromCameraID=&_toCameraID=&_rtspUrl=rtsp://10.1.1.1:554/live?camera=D1$3"
              "&_shareCameraID=D1$1$0$3&_token=4000000123&_grade=0&_sessionId=" +
                  std::to_string(video.sequence),
              offer.body);
    server.SendRaw(ShareAnswer(offer, 1));
    ASSERT_TRUE(asked.get());
    EXPECT_EQ(0, reply.result);
}

TEST_F(ExtraRequests, AcceptOrEndAnotherClientsShare)
{
    struct Case {
        int cmd;
        int code;
    } cases[] = {{1513, 1}, {1514, 2}};
    for (const Case& c : cases) {
        int before = server.Count("ShareRtspUrl");
        size_t from = CallbackCount();
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(c.cmd);
        if (PlayRtspUrlMsg* play = dynamic_cast<PlayRtspUrlMsg*>(msg->GetInnerMsg()))
            play->serverSeq = 55;
        else
            dynamic_cast<TeardownRtspUrlMsg*>(msg->GetInnerMsg())->serverSeq = 55;
        ASSERT_EQ(0, msg->SendTo(replies.get(), cms, false));
        Seen note;
        ASSERT_TRUE(WaitCallback(c.cmd, PAVO_KIND_NOTIFY, note, 5000, from)) << c.cmd;
        ASSERT_TRUE(server.WaitFor("ShareRtspUrl", before + 1, 5000));
        Request back = LastSeen("ShareRtspUrl"); // the login's own follow-up queries may come later
        EXPECT_EQ(0u, back.head.find("HTTP/1.1 200 OK\r\n"));
        EXPECT_EQ(55u, back.sequence);
        EXPECT_EQ("_fromCameraID=&_toCameraID=&_sessionId=0&_operateCode=" + std::to_string(c.code), back.body);
    }
}

TEST_F(ExtraRequests, MenuToolsAndNews)
{
    Request sent;
    Seen reply;
    const std::string tools = "<MenuToolInfo><Menu><T id=\"m1\" name=\"Replay\" Order=\"2\" icon=\"7\"/></Menu>"
                              "<Other><T id=\"x\"/></Other><Navigate><N id=\"n1\" name=\"Map\"/></Navigate>"
                              "<Menu><T id=\"m2\" name=\"Snap\" Order=\"3\"/></Menu></MenuToolInfo>";
    ASSERT_TRUE(Exchange<GetMenuToolMsg>(
        1515, [](GetMenuToolMsg&) {}, "CU_GetMenuTool", [&](const Request& r) { return Ok(r, tools); }, sent, reply));
    EXPECT_EQ("", sent.body);
    EXPECT_EQ(0, reply.result);
    GetMenuToolMsg* m = dynamic_cast<GetMenuToolMsg*>(reply.record.get());
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(2, m->menuCount);
    EXPECT_STREQ("m1", m->menuTools[0].id);
    EXPECT_STREQ("Replay", m->menuTools[0].name);
    EXPECT_EQ(2, m->menuTools[0].order);
    EXPECT_EQ(7, m->menuTools[0].icon);
    EXPECT_STREQ("m2", m->menuTools[1].id);
    ASSERT_EQ(1, m->navigateCount);
    EXPECT_STREQ("Map", m->navigateTools[0].name);
    ASSERT_TRUE(Exchange<GetMenuToolMsg>(
        1515, [](GetMenuToolMsg&) {}, "CU_GetMenuTool", [&](const Request& r) { return Ok(r, "<Menu/>"); }, sent,
        reply));
    EXPECT_EQ(PAVO_RET_DECODE_PDU_FAILED, reply.result);

    struct Case {
        int id;
        const char* body;
    } cases[] = {{-1, "_type=-1&_new=-1"}, {42, "_type=0&_new=42"}};
    const std::string news =
        "<News><I dbid=\"0\" title=\"skip\"/><I dbid=\"5\" effectivedata=\"5000000000\" title=\"Drill\""
        " content=\"Fire drill at 10\"/></News>";
    for (const Case& c : cases) {
        ASSERT_TRUE(Exchange<GetNewsMsg>(
            1516, [&](GetNewsMsg& r) { r.newsId = c.id; }, "CU_GetNews", [&](const Request& r) { return Ok(r, news); },
            sent, reply));
        EXPECT_EQ(c.body, sent.body);
        EXPECT_EQ(0, reply.result);
        GetNewsMsg* n = dynamic_cast<GetNewsMsg*>(reply.record.get());
        ASSERT_NE(nullptr, n);
        ASSERT_EQ(1, n->newsCount);
        EXPECT_EQ(5, n->news[0].dbid);
        EXPECT_EQ(5000000000ll, n->news[0].effectiveDate);
        EXPECT_STREQ("Drill", n->news[0].title);
        EXPECT_STREQ("Fire drill at 10", n->news[0].content);
    }
    ASSERT_TRUE(Exchange<GetNewsMsg>(
        1516, [](GetNewsMsg&) {}, "CU_GetNews", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ(PAVO_RET_DECODE_PDU_FAILED, reply.result);
}

TEST_F(ExtraRequests, ServerNotices)
{
    Seen keep;
    size_t from = CallbackCount();
    server.Notify("CU_NotifyDomainStatus", "_domainID=7&_status=2&domainSN=SN7");
    NotifyDomainStatusMsg* status = Note<NotifyDomainStatusMsg>(1506, from, keep);
    ASSERT_NE(nullptr, status);
    EXPECT_EQ(7, status->domainId);
    EXPECT_EQ(2, status->status);

    struct Relation {
        const char* body;
        int kind;
        std::vector<int32_t> ids;
    } relations[] = {
        {"_flag=144&_userId=3,15,27&_domainId=", 2, {3, 15, 27}},
        {"_flag=150&_userId=&_domainId=", 0, {}},
    };
    for (const Relation& c : relations) {
        from = CallbackCount();
        server.Notify("CU_NotifyRelation", "_flag=1&_userId=1&_domainId=D2"); // another domain's: nothing
        server.Notify("CU_NotifyRelation", c.body);
        NotifyRelationMsg* r = Note<NotifyRelationMsg>(1508, from, keep);
        ASSERT_NE(nullptr, r) << c.body;
        EXPECT_EQ(c.kind, r->kind);
        EXPECT_EQ(c.ids, r->ids);
        EXPECT_EQ(int(c.ids.size()), r->idCount);
        // The other domain's notice came first on the same queue and left nothing.
        EXPECT_EQ(1, NotesOf(1508, from));
    }

    struct News {
        const char* body;
        int kind;
        std::vector<int32_t> ids;
    } news[] = {
        {"_flag=147&_newsId=4,x,9", 2, {4, 0, 9}}, {"_flag=150&_newsId=1", 0, {1}}, {"_flag=146&_newsId=", 1, {}}};
    for (const News& c : news) {
        from = CallbackCount();
        server.Notify("CU_NotifyNewsRequest", c.body);
        NotifyNewsMsg* r = Note<NotifyNewsMsg>(1517, from, keep);
        ASSERT_NE(nullptr, r) << c.body;
        EXPECT_EQ(c.kind, r->kind);
        EXPECT_EQ(c.ids, r->ids);
    }

    from = CallbackCount();
    server.Notify("CU_CUToCU", "<?xml version=\"1.0\"?>\n<Call>\n\t<from>u7</from>\n\t<grade>3</grade>\n"
                               "\t<room>12</room>\n\t<to>u9</to>\n</Call>\n");
    ToCUMsg* cu = Note<ToCUMsg>(1509, from, keep);
    ASSERT_NE(nullptr, cu);
    EXPECT_EQ(0, cu->direction);
    EXPECT_GT(cu->answeredSequence, 0);
    EXPECT_STREQ("u7", cu->from);
    EXPECT_STREQ("u9", cu->to);
    EXPECT_STREQ("Call", cu->messageName);
    EXPECT_EQ(3, cu->grade);
    ASSERT_EQ(4, cu->paramCount);
    EXPECT_STREQ("room", cu->params[2].name);
    EXPECT_STREQ("12", cu->params[2].value);

    from = CallbackCount();
    server.Notify("ShareRtspUrl", "_operateCode=1&_fromCameraID=u7&_toCameraID=u1&_rtspUrl=rtsp://h/s&_shareCameraID=c"
                                  "&_token=4000000001&_grade=1&_sessionId=99");
    NotifyRtspUrlMsg* share = Note<NotifyRtspUrlMsg>(1512, from, keep);
    ASSERT_NE(nullptr, share);
    EXPECT_EQ(1, share->operateCode);
    EXPECT_GT(share->serverSequence, 0);
    EXPECT_EQ(99u, share->sessionId);
    EXPECT_STREQ("rtsp://h/s", share->url);
    EXPECT_EQ(4000000001u, share->token);

    // An address with a query keeps every '=' of it.
    from = CallbackCount();
    server.Notify("ShareRtspUrl", "_operateCode=1&_fromCameraID=u7&_toCameraID=u1&_rtspUrl=rtsp://h/s?token=ab=="
                                  "&_shareCameraID=c&_token=5&_grade=1&_sessionId=100");
    NotifyRtspUrlMsg* query = Note<NotifyRtspUrlMsg>(1512, from, keep);
    ASSERT_NE(nullptr, query);
    EXPECT_STREQ("rtsp://h/s?token=ab==", query->url);
    EXPECT_EQ(100u, query->sessionId);
    EXPECT_EQ(5u, query->token);
}

TEST_F(ExtraRequests, DomainAndNavigationFunctionMessages)
{
    struct Case {
        int code;
        int kind;
    } cases[] = {{26, 1}, {27, 3}, {28, 2}};
    Seen keep;
    for (const Case& c : cases) {
        size_t from = CallbackCount();
        server.Notify("cuFunMessage",
                      "code=" + std::to_string(c.code) + "&fromtype=0&totype=0&param1=0&param2=0&msg2=&msg1=3,7,12");
        NotifyAllDomainInfoMsg* r = Note<NotifyAllDomainInfoMsg>(1505, from, keep);
        ASSERT_NE(nullptr, r) << c.code;
        EXPECT_EQ(c.kind, r->kind);
        EXPECT_EQ((std::vector<int32_t>{3, 7, 12}), r->ids);
        EXPECT_EQ(3, r->idCount);
    }
    size_t from = CallbackCount();
    server.Notify("cuFunMessage", "code=588&fromtype=0&totype=0&param1=0&param2=0&msg2=&msg1=");
    EXPECT_TRUE(WaitCallback(1518, PAVO_KIND_NOTIFY, keep, 5000, from));
}
