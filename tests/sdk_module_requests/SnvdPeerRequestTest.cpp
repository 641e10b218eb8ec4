// The video-device peer client against the scripted server: the register
// and heartbeat bytes, the heartbeat period of the answer, refusals, a
// connect failure, a loss while registering and while registered (with the
// automatic re-registration), and the three requests of the server with the
// client's answers byte for byte.
#include "RequestFixture.h"
#include "sdk/Module/CMSClientMdlForSnvd.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

const char* kRegisterBody = "type=6&id=2001&capability=1000&session=0&path=&sn=&isCloud=0";

std::string RegisterAnswer(const Request& r, int expires)
{
    return ScriptedCms::Answer(r, 200,
                               "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n    <expires>" +
                                   std::to_string(expires) +
                                   "</expires>\n    <time>1700000000</time>\n    <id>2001</id>\n"
                                   "</body>\n");
}

class SnvdPeer : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        peer = dynamic_cast<CMSClientMdlForSnvd*>(entity->GetServerModule(PAVO_MDL_CMS_SNVD));
        ASSERT_NE(nullptr, peer);
        Listen(14); // the peer's category
        Quiet({"register", "heartbeat"});
        ASSERT_GT(server.Start(), 0);
    }

    // Posts command 1302 to the peer client; the reply's record within ms.
    bool Register(Seen& reply, int port = 0, int ms = 5000)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(1302);
        RegisterToCmsMsg* r = msg ? dynamic_cast<RegisterToCmsMsg*>(msg->GetInnerMsg()) : nullptr;
        if (!r)
            return false;
        strcpy(r->serverAddr, "127.0.0.1");
        r->serverPort = port ? port : server.Port();
        r->peerId = 2001;
        size_t from = replies->Size();
        if (msg->SendTo(replies.get(), peer, false) != 0)
            return false;
        return replies->WaitForRecord(r, reply, ms, from);
    }
    // Registers and answers with expires; the register request seen.
    Request RegisterWith(int expires, Seen& reply)
    {
        int before = server.Count("register");
        std::future<bool> done = std::async(std::launch::async, [&] { return Register(reply); });
        EXPECT_TRUE(server.WaitFor("register", before + 1, 5000));
        Request sent = Last("register");
        server.SendRaw(RegisterAnswer(sent, expires));
        EXPECT_TRUE(done.get());
        return sent;
    }
    Request Last(const std::string& op, bool answer = false)
    {
        Request last;
        for (const Request& r : server.Seen())
            if (r.operation == op && (r.head.compare(0, 5, "HTTP/") == 0) == answer)
                last = r;
        return last;
    }
    std::string Head(const char* op, unsigned sequence, size_t length)
    {
        return "POST http://127.0.0.1:" + std::to_string(server.Port()) + "/" + op +
               " HTTP/1.1\r\nContent-Length: " + std::to_string(length) +
               "\r\nContent-Type: application/octet-stream\r\nCFL_Asynch:operation=" + op +
               "&session=%S&sequence=" + std::to_string(sequence) + "&unit=VMS&id=2001\r\n";
    }

    // A marker round trip: a server request that the peer answers. Whatever the
    // peer sent before its answer has reached the server once the answer has.
    void MarkerRoundTrip(unsigned sequence);

    CMSClientMdlForSnvd* peer = nullptr;
};

// A request of the server to the peer, with its sequence.
std::string ServerRequest(const char* op, unsigned sequence, const std::string& body)
{
    return std::string("POST http://127.0.0.1:7000/") + op +
           " HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nContent-Type: application/octet-stream\r\nCFL_Asynch:operation=" + op +
           "&session=77&sequence=" + std::to_string(sequence) + "&unit=CMS&id=0\r\n\r\n" + body;
}

void SnvdPeer::MarkerRoundTrip(unsigned sequence)
{
    const int before = server.Count("controlMatrix");
    server.SendRaw(ServerRequest("controlMatrix", sequence, "clientid=1&type=3"));
    ASSERT_TRUE(server.WaitFor("controlMatrix", before + 1, 5000));
}

std::string WithSession(std::string head, unsigned session)
{
    size_t p = head.find("%S");
    return head.replace(p, 2, std::to_string(session));
}

} // namespace

TEST_F(SnvdPeer, RegisterBytesAnswerAndHeartbeat)
{
    Seen reply;
    Request sent = RegisterWith(3, reply);
    EXPECT_EQ(WithSession(Head("register", sent.sequence, strlen(kRegisterBody)), 0), sent.head);
    EXPECT_EQ(kRegisterBody, sent.body);
    EXPECT_EQ(0, reply.result);
    EXPECT_TRUE(peer->IsLogined());
    EXPECT_EQ(2000, peer->HeartbeatPeriodMs());

    // Heartbeats every two thirds of "expires", with the answer's header
    // session and the registered id; the server's answer changes nothing.
    ASSERT_TRUE(server.WaitFor("heartbeat", 1, 4000));
    Request hb = Last("heartbeat");
    const char* hbBody = "expires=0&capability=0&session=0&count=0";
    EXPECT_EQ(WithSession(Head("heartbeat", hb.sequence, strlen(hbBody)), 77), hb.head);
    EXPECT_EQ(hbBody, hb.body);

    // Registered already.
    Seen again;
    ASSERT_TRUE(Register(again));
    EXPECT_EQ(PAVO_RET_ALREADY_LOGIN, again.result);
    EXPECT_EQ(1, server.Count("register"));
}

TEST_F(SnvdPeer, HeartbeatPeriodIsTwoThirdsOfExpires)
{
    Seen reply;
    RegisterWith(30, reply);
    ASSERT_EQ(0, reply.result);
    EXPECT_EQ(20000, peer->HeartbeatPeriodMs());
}

TEST_F(SnvdPeer, RefusedRegistrations)
{
    struct Case {
        int status;
        int result;
    } cases[] = {
        {430, PAVO_RET_SERVER_BASE + 430},
        {440, PAVO_RET_CMS_RET_ERROR},
        {521, PAVO_RET_SERVER_BASE + 521},
        {432, PAVO_RET_SERVER_BASE + 432}, // a refusal without a body still answers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        int before = server.Count("register");
        Seen reply;
        std::future<bool> done = std::async(std::launch::async, [&] { return Register(reply); });
        ASSERT_TRUE(server.WaitFor("register", before + 1, 5000));
        server.SendRaw(ScriptedCms::Answer(Last("register"), c.status, c.status == 432 ? "" : "<body/>"));
        ASSERT_TRUE(done.get());
        EXPECT_EQ(c.result, reply.result);
        EXPECT_FALSE(peer->IsLogined());
    }
}

TEST_F(SnvdPeer, ConnectFailure)
{
    Seen reply;
    ASSERT_TRUE(Register(reply, ClosedLoopbackPort()));
    EXPECT_EQ(PAVO_RET_NET_CONNECT_FAILED, reply.result);
    EXPECT_FALSE(peer->IsLogined());
}

TEST_F(SnvdPeer, LossWhileRegisteringAnswersTheRegister)
{
    Seen reply;
    std::future<bool> done = std::async(std::launch::async, [&] { return Register(reply); });
    ASSERT_TRUE(server.WaitFor("register", 1, 5000));
    server.Kill();
    ASSERT_TRUE(done.get());
    EXPECT_EQ(PAVO_RET_NET_CONNECT_FAILED, reply.result);
}

TEST_F(SnvdPeer, LossWhileRegisteredThenRegistersAgain)
{
    peer->SetReconnectPeriodMs(300);
    Seen reply;
    RegisterWith(30, reply);
    ASSERT_EQ(0, reply.result);
    int port = server.Port();
    size_t from = CallbackCount();
    server.Kill();
    Seen closed;
    ASSERT_TRUE(WaitCallback(1303, PAVO_KIND_NOTIFY, closed, 5000, from));
    EXPECT_FALSE(peer->IsLogined());

    // The server comes back on its port; the reconnect timer registers again.
    ASSERT_EQ(port, server.Start(port));
    ASSERT_TRUE(server.WaitFor("register", 2, 5000));
    Request again = Last("register");
    EXPECT_EQ(kRegisterBody, again.body);
    server.SendRaw(RegisterAnswer(again, 30));
    Seen back;
    ASSERT_TRUE(WaitCallback(1302, PAVO_KIND_NOTIFY, back, 5000, from));
    RegisterToCmsMsg* r = dynamic_cast<RegisterToCmsMsg*>(back.record.get());
    EXPECT_STREQ("127.0.0.1", r->serverAddr);
    EXPECT_EQ(port, r->serverPort);
    EXPECT_EQ(2001, r->peerId);
    EXPECT_TRUE(peer->IsLogined());
    // Paused once registered: no further registration follows in two periods.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    ASSERT_NO_FATAL_FAILURE(MarkerRoundTrip(901));
    EXPECT_EQ(2, server.Count("register"));
}

TEST_F(SnvdPeer, ServerRequestsBecomeNotificationsAndAreAnswered)
{
    Seen reply;
    RegisterWith(30, reply);
    ASSERT_EQ(0, reply.result);
    size_t from = CallbackCount();

    // controlMatrix: answered 200 "OK" with "session" 0, then notified.
    const std::string control = "clientid=12&matrixId=" + std::string(40, 'm') +
                                "&type=3&tvIndex=4&subTvIndex=5&splitNum=9&left=0.25&top=0.5&width=0.5&height=0.25"
                                "&tvType=2&task=t1,t2&screenId=7&tvWallDBId=8&zoder=1";
    server.SendRaw(ServerRequest("controlMatrix", 801, control));
    Seen note;
    ASSERT_TRUE(WaitCallback(1304, PAVO_KIND_NOTIFY, note, 5000, from));
    MatrixControlMsg* m = dynamic_cast<MatrixControlMsg*>(note.record.get());
    EXPECT_EQ(0, note.result);
    EXPECT_EQ(12, m->clientid);
    EXPECT_EQ(std::string(31, 'm'), m->matrixId);
    EXPECT_EQ(3, m->type);
    EXPECT_EQ(4, m->tvIndex);
    EXPECT_EQ(5, m->subTvIndex);
    EXPECT_EQ(9, m->splitNum);
    EXPECT_FLOAT_EQ(0.25f, m->left);
    EXPECT_FLOAT_EQ(0.5f, m->top);
    EXPECT_FLOAT_EQ(0.5f, m->width);
    EXPECT_FLOAT_EQ(0.25f, m->height);
    EXPECT_EQ(2, m->tvType);
    EXPECT_STREQ("t1,t2", m->taskText.data());
    EXPECT_EQ(6, m->taskTextSize);
    ASSERT_TRUE(server.WaitFor("controlMatrix", 1, 3000));
    Request answer = Last("controlMatrix", true);
    const std::string sessionDoc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <session>0</session>\n</body>\n";
    EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(sessionDoc.size()) +
                  "\r\nContent-Type: text/xml\r\nCFL_Asynch:operation=controlMatrix&session=77&sequence=801"
                  "&unit=VMS&id=2001\r\n",
              answer.head);
    EXPECT_EQ(sessionDoc, answer.body);

    // getTVWallConfigInfo: answered with parm1 and the registered id, then
    // notified with the whole body.
    const std::string config = "parm1=5&strmsg1=x&count=14&data=<Wall id=\"3\"/>";
    server.SendRaw(ServerRequest("getTVWallConfigInfo", 802, config));
    Seen wall;
    ASSERT_TRUE(WaitCallback(1304, PAVO_KIND_NOTIFY, wall, 5000, from + 1));
    MatrixControlMsg* w = dynamic_cast<MatrixControlMsg*>(wall.record.get());
    EXPECT_EQ(99, w->type);
    EXPECT_EQ(1, w->tvType);
    EXPECT_EQ(0, w->clientid);
    EXPECT_EQ(config, w->taskText.data());
    EXPECT_EQ(int(config.size()) + 1, w->taskTextSize);
    ASSERT_TRUE(server.WaitFor("getTVWallConfigInfo", 1, 3000));
    Request wallAnswer = Last("getTVWallConfigInfo", true);
    const std::string wallDoc = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <parm1>5</parm1>\n"
                                "  <strmsg1>2001,</strmsg1>\n</body>\n";
    EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(wallDoc.size()) +
                  "\r\nContent-Type: text/xml\r\nCFL_Asynch:operation=getTVWallConfigInfo&session=77&sequence=802"
                  "&unit=VMS&id=2001\r\n",
              wallAnswer.head);
    EXPECT_EQ(wallDoc, wallAnswer.body);

    // cfl_matrixplaypack: notified, never answered.
    server.SendRaw(ServerRequest("cfl_matrixplaypack", 803, "speed=1.500000&port=3&devid=NV1"));
    Seen play;
    ASSERT_TRUE(WaitCallback(1305, PAVO_KIND_NOTIFY, play, 5000, from));
    MatrixPlaybackControlMsg* p = dynamic_cast<MatrixPlaybackControlMsg*>(play.record.get());
    EXPECT_EQ(0, play.result);
    EXPECT_FLOAT_EQ(1.5f, p->speed);
    EXPECT_EQ(3, p->port);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(0, server.Count("cfl_matrixplaypack"));
}

TEST_F(SnvdPeer, ANewRegisterAnswersTheOneStillWaiting)
{
    Seen first;
    std::future<bool> waiting = std::async(std::launch::async, [&] { return Register(first); });
    ASSERT_TRUE(server.WaitFor("register", 1, 5000));
    Seen second;
    Request sent;
    std::future<bool> done = std::async(std::launch::async, [&] { return Register(second); });
    ASSERT_TRUE(waiting.get());
    EXPECT_EQ(PAVO_RET_NET_CONNECT_FAILED, first.result);
    ASSERT_TRUE(server.WaitFor("register", 2, 5000));
    server.SendRaw(RegisterAnswer(Last("register"), 30));
    ASSERT_TRUE(done.get());
    EXPECT_EQ(0, second.result);
}

TEST_F(SnvdPeer, ExpiresZeroKeepsNoHeartbeat)
{
    Seen reply;
    RegisterWith(0, reply);
    ASSERT_EQ(0, reply.result);
    EXPECT_TRUE(peer->IsLogined());
    EXPECT_EQ(0, peer->HeartbeatPeriodMs());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_NO_FATAL_FAILURE(MarkerRoundTrip(902));
    EXPECT_EQ(0, server.Count("heartbeat"));
}
