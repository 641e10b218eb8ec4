// Intercom calls through the transit module: a call-server stand-in answers
// the start with the far end's address (a UDP socket of the test); the
// audio handed in leaves with the call header written out by hand, the
// keep-alive record goes on each tick, the far end's audio reaches the data
// callback without its header; stop, hang-up, status and JSON of a call.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "CmsFixture.h"
#include "TransitModuleFixture.h"
#include "qbx/DStr.h"
#include "sdk/Module/ServerTimerSource.h"
#include "sdk/Module/TransitModule.h"
#include "sdk/Src/IPavoCall.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRegistry.h"
#include "sdk/Src/PavoRet.h"

using namespace Pavo;

namespace {

std::mutex g_mutex;
std::condition_variable g_cv;
int g_farPort = 0;
int g_answerResult = 0;
std::vector<int> g_notices;       // commands the stand-in was told
std::vector<std::string> g_jsons; // methods of JSON requests it answered

class ScsStandIn : public PavoModule {
public:
    explicit ScsStandIn(PavoEntityImpl* e) : PavoModule(PAVO_MDL_SCS, e) {}

protected:
    int DealWithOneRequest(PavoMessage* m) override
    {
        StartCallMsg* c = dynamic_cast<StartCallMsg*>(m->GetInnerMsg());
        if (!c)
            return PAVO_RET_MSG_INVALID_CMD;
        std::lock_guard<std::mutex> g(g_mutex);
        c->strMedia = "127.0.0.1";
        c->nValue1 = g_farPort;
        c->strAnswer1 = "4660";  // audio id 0x1234
        c->strAnswer2 = "22136"; // keep-alive id 0x5678
        c->nSipId1 = 11;
        c->nSipId2 = 12;
        c->nCallType = 0;
        m->Reply(g_answerResult);
        return 0;
    }
    int DealWithOneNotify(PavoMessage* m) override
    {
        std::lock_guard<std::mutex> g(g_mutex);
        g_notices.push_back(m->GetInnerMsg()->nCmd);
        g_cv.notify_all();
        return 0;
    }
    int DealWithSendJson(PavoMessage* m) override
    {
        GeneralJsonTransportMsg* j = dynamic_cast<GeneralJsonTransportMsg*>(m->GetInnerMsg());
        {
            std::lock_guard<std::mutex> g(g_mutex);
            g_jsons.push_back(j->requestJson["method"].asString());
        }
        j->responseJson = j->requestJson;
        m->Reply(0);
        return 0;
    }
};

PavoModule* NewScsStandIn(PavoEntityImpl* e)
{
    return new ScsStandIn(e);
}

// Ticks by hand.
class ManualTimers : public ServerTimerSource {
public:
    int StartTimer(qbx::DTimerHandler* h, int periodMs) override
    {
        handler = h;
        period = periodMs;
        return ++lastId;
    }
    void DestroyTimer(int) override {}
    void Tick() { handler->OnTimer(lastId); }
    qbx::DTimerHandler* handler = nullptr;
    int period = 0;
    int lastId = 0;
};

struct Caller {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::string> chunks;
    int kind = 0;
};

void OnMedia(int32_t, int32_t kind, const char*, int32_t, const unsigned char* data, int32_t length, void* user)
{
    Caller* c = static_cast<Caller*>(user);
    std::lock_guard<std::mutex> g(c->mutex);
    c->kind = kind;
    c->chunks.emplace_back(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
    c->cv.notify_all();
}

// The far end: one UDP socket on loopback.
class FarEnd {
public:
    FarEnd()
    {
        fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t l = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l);
        port = ntohs(a.sin_port);
        timeval tv{10, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    }
    ~FarEnd() { close(fd); }
    // The payload after the 12-byte RTP header of the next datagram, or
    // "(none)"; the "tunnel" packet that opens the path is passed over.
    std::string NextPayload()
    {
        for (;;) {
            char buf[2048];
            ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n < 12)
                return "(none)";
            std::string payload(buf + 12, static_cast<size_t>(n - 12));
            if (payload != "tunnel")
                return payload;
        }
    }
    void SendTo(int toPort, const std::string& payload)
    {
        std::string rtp = std::string("\x80\x08\x00\x01\x00\x00\x00\x10\x00\x00\x00\x07", 12) + payload;
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(toPort));
        sendto(fd, rtp.data(), rtp.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    int fd = -1;
    int port = 0;
};

const std::string kAudioHeader("\xFF\x01\x00\x00\x00\x00\x00\x00\x80\x00\x00\x00\x34\x12\x00\x00", 16);
const std::string kKeepAlive("\xFF\x01\x00\x00\x00\x00\x00\x00\x80\x00\x00\x00\x78\x56\x00\x00", 16);

class CallFixture : public cmstest::TransitModuleFixture {
protected:
    void SetUp() override
    {
        {
            std::lock_guard<std::mutex> g(g_mutex);
            g_farPort = far.port;
            g_answerResult = 0;
            g_notices.clear();
            g_jsons.clear();
        }
        RegisterServerModule(PAVO_MDL_SCS, &NewScsStandIn);
        RegisterFuncModules();
        ASSERT_NO_FATAL_FAILURE(MakeEntity());
        transit->SetTimerSource(&timers);
    }
    int StartCall(const char* group, int& id)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_START_CALL);
        StartCallMsg* r = dynamic_cast<StartCallMsg*>(msg->GetInnerMsg());
        r->nSequence = entity->GetSequence();
        qbx::DStr::strcpy_x(r->szGroupId, sizeof r->szGroupId, group);
        r->pDataCallback = &OnMedia;
        r->pUserParam = &caller;
        const int result = Send(msg);
        id = r->nSessionId;
        return result;
    }
    // Requests the transit module answers nothing: sent, then a later answered request drains the queue.
    void Post(qbx::DRef<PavoMessage> msg) { ASSERT_EQ(0, msg->SendTo(replies.get(), transit, true)); }
    bool WaitNotice(int cmd)
    {
        std::unique_lock<std::mutex> g(g_mutex);
        return g_cv.wait_for(g, std::chrono::seconds(10),
                             [&] { return std::find(g_notices.begin(), g_notices.end(), cmd) != g_notices.end(); });
    }

    FarEnd far;
    ManualTimers timers;
    Caller caller;
};

TEST_F(CallFixture, CallCarriesAudioBothWaysAndKeepsAlive)
{
    int id = 0;
    ASSERT_EQ(0, StartCall("group7", id));
    qbx::DRef<CallSession> s = transit->FindCallSession(id);
    ASSERT_TRUE(s.get());
    EXPECT_EQ(CallSession::CALL_TALKING, s->callState.load());
    EXPECT_EQ(TransitModule::kCallKeepAliveMs, timers.period);

    // Our audio, through the function the call module hands out.
    IPavoCall* call = dynamic_cast<IPavoCall*>(entity->GetFuncMdl(PAVO_FUNC_CALL));
    ASSERT_NE(nullptr, call);
    fPavoSendAudio send = nullptr;
    void* context = nullptr;
    ASSERT_EQ(0, call->GetAudioSendFunc(&send, &context));
    ASSERT_TRUE(send && context);
    EXPECT_EQ(0, send("VOICE", 5, context));
    EXPECT_EQ(kAudioHeader + "VOICE", far.NextPayload());

    timers.Tick();
    EXPECT_EQ(kKeepAlive, far.NextPayload());

    // The far end's audio without its header; a packet shorter than the header is dropped.
    const int listen = s->Unit()->RtpSession()->ListenPort();
    ASSERT_GT(listen, 0);
    far.SendTo(listen, "short");
    far.SendTo(listen, kAudioHeader + "HELLO");
    {
        std::unique_lock<std::mutex> g(caller.mutex);
        ASSERT_TRUE(caller.cv.wait_for(g, std::chrono::seconds(10), [&] { return !caller.chunks.empty(); }));
        EXPECT_EQ("HELLO", caller.chunks[0]);
        EXPECT_EQ(MEDIA_KIND_CALL, caller.kind);
    }

    // Status 3: no audio goes out; the keep-alive still does (call type 0).
    qbx::DRef<PavoMessage> status = PavoMessage::Create(PAVO_CMD_MODIFY_CALL_STATUS);
    auto* st = dynamic_cast<ModifyCallStatusMsg*>(status->GetInnerMsg());
    st->nSessionId = id;
    st->nSessionState = 3;
    Post(status);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (s->callState.load() != 3 && std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
    ASSERT_EQ(3, s->callState.load());
    send("MUTED", 5, context);
    timers.Tick();
    EXPECT_EQ(kKeepAlive, far.NextPayload());

    // Stop: the session goes and the call server is told, with the call values.
    qbx::DRef<PavoMessage> stop = PavoMessage::Create(PAVO_CMD_STOP_CALL);
    auto* sr = dynamic_cast<StopCallMsg*>(stop->GetInnerMsg());
    sr->nSessionId = id;
    qbx::DStr::strcpy_x(sr->szGroupId, sizeof sr->szGroupId, "group7");
    Post(stop);
    ASSERT_TRUE(WaitNotice(PAVO_CMD_STOP_CALL));
    EXPECT_EQ(11, sr->nSipId1);
    EXPECT_EQ(12, sr->nSipId2);
    EXPECT_EQ(0u, transit->CallSessionCount());
}

TEST_F(CallFixture, RefusalsAndUnknownSessions)
{
    // An empty group id makes the session and answers nothing.
    qbx::DRef<PavoMessage> quiet = PavoMessage::Create(PAVO_CMD_START_CALL);
    auto* q = dynamic_cast<StartCallMsg*>(quiet->GetInnerMsg());
    q->nSequence = entity->GetSequence();
    Post(quiet);

    {
        std::lock_guard<std::mutex> g(g_mutex);
        g_answerResult = 1008486;
    }
    int id = 0;
    EXPECT_EQ(1008486, StartCall("refused", id));
    EXPECT_FALSE(transit->FindCallSession(id).get());
    EXPECT_TRUE(transit->FindCallSession(q->nSequence).get());

    for (int cmd : {PAVO_CMD_STOP_CALL, PAVO_CMD_BYE_CALL}) {
        qbx::DRef<PavoMessage> m = PavoMessage::Create(cmd);
        if (auto* r = dynamic_cast<StopCallMsg*>(m->GetInnerMsg()))
            r->nSessionId = 4242;
        else
            dynamic_cast<ByeCallMsg*>(m->GetInnerMsg())->nSessionId = 4242;
        EXPECT_EQ(PAVO_RET_UNKNOWN_SESSION, Send(m)) << cmd;
    }
    // A JSON message of no call is answered at once.
    qbx::DRef<PavoMessage> json = PavoMessage::Create(PAVO_CMD_GENERAL_JSON_TRANSPORT);
    auto* j = dynamic_cast<GeneralJsonTransportMsg*>(json->GetInnerMsg());
    j->transMode = 0;
    j->requestJson["method"] = "CallManager.uTxCeased";
    j->requestJson["id"] = 5;
    j->requestJson["params"]["SessionID"] = 4242;
    EXPECT_EQ(PAVO_RET_UNKNOWN_SESSION, Send(json));
}

TEST_F(CallFixture, PeerCeasingStopsTheAudioOfItsCall)
{
    int id = 0;
    ASSERT_EQ(0, StartCall("group9", id));
    qbx::DRef<PavoMessage> json = PavoMessage::Create(PAVO_CMD_GENERAL_JSON_TRANSPORT);
    auto* j = dynamic_cast<GeneralJsonTransportMsg*>(json->GetInnerMsg());
    j->transMode = 0;
    j->requestJson["method"] = "CallManager.uTxCeased";
    j->requestJson["id"] = 6;
    j->requestJson["params"]["SessionID"] = id;
    j->requestJson["params"]["CalledUserID"] = "u2";
    EXPECT_EQ(0, Send(json));
    EXPECT_EQ(id, j->nSequence);
    EXPECT_EQ(CallSession::CALL_ENDED_BY_PEER, transit->FindCallSession(id)->callState.load());
    {
        std::lock_guard<std::mutex> g(g_mutex);
        EXPECT_EQ(std::vector<std::string>{"CallManager.uTxCeased"}, g_jsons);
    }
    // Ended by the peer: no audio; the keep-alive goes on (call type 0).
    EXPECT_EQ(0, transit->SendCallAudio("LATE", 4));
    timers.Tick();
    EXPECT_EQ(kKeepAlive, far.NextPayload());
}

} // namespace
