// The call server client against the simulator's call server: server choice
// from the list, registration as keep-alive on a hand-driven clock, link
// state reports, JSON requests in MESSAGE bodies and a call's SDP answer.
#include "WaitUntil.h"
#include "CmsFixture.h"
#include "ManualTimers.h"
#include "SimProcess.h"
#include "sdk/Module/SCSClientMdl.h"
#include "sdk/Src/PavoRet.h"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <thread>
#include <memory>

using namespace cmstest;
using namespace Pavo;

class ScsSimTest : public CmsFixture {
protected:
    void RegisterMore() override { RegisterScsModule(); }
    void SetUp() override
    {
        CmsFixture::SetUp();
        scs = dynamic_cast<SCSClientMdl*>(entity->GetServerModule(PAVO_MDL_SCS));
        ASSERT_NE(nullptr, scs);
        scs->SetTimerSource(&timers);
        scs->SetClock([this] { return now.load(); });
        SCSMessageNotifyMsg probe;
        ASSERT_GT(ListenToCategoryOf(probe), 0);
        ASSERT_NO_FATAL_FAILURE(StartSimAndLogin(sim));
        ASSERT_TRUE(WaitUntil([&] { return scs->HasServer() && scs->LastRegistrationMs() == now.load(); }));
    }
    void TearDown() override
    {
        CmsFixture::TearDown();
        sim.Kill();
    }
    // The next registration round at now + ms; returns once the module has run it.
    void Tick(int64_t ms)
    {
        now += ms;
        timers.Advance(ms);
        Seen a;
        ASSERT_TRUE(AskScs<PavoCBMessage>(
            PAVO_CMD_SCS_LOGIN, [](PavoCBMessage&) {}, a));
    }
    template <class R>
    bool AskScs(int cmd, const std::function<void(R&)>& fill, Seen& answer, int ms = 10000)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(cmd);
        R* record = msg ? dynamic_cast<R*>(msg->GetInnerMsg()) : nullptr;
        if (!record)
            return false;
        record->nKind = PAVO_KIND_REQUEST;
        record->nSequence = entity->GetSequence();
        fill(*record);
        size_t from = replies->Size();
        if (msg->SendTo(replies.get(), scs, false) != 0)
            return false;
        return replies->WaitForRecord(record, answer, ms, from);
    }
    // Link state reports heard so far, in order.
    std::vector<int> StatusReports()
    {
        std::vector<int> out;
        std::lock_guard<std::mutex> l(cbMutex);
        for (const Seen& s : callbacks)
            if (s.cmd == PAVO_CMD_SCS_MESSAGE_NOTIFY) {
                auto* n = dynamic_cast<SCSMessageNotifyMsg*>(s.record.get());
                if (n && n->body["method"].asString() == "Server.notifyScsStatus")
                    out.push_back(n->body["params"]["status"].asInt());
            }
        return out;
    }
    bool GoOnline()
    {
        Tick(SCSClientMdl::kRegisterPeriodMs);
        return WaitUntil([&] { return scs->IsLogined(); });
    }

    SimProcess sim;
    ManualTimers timers;
    std::atomic<int64_t> now{1000};
    SCSClientMdl* scs = nullptr;
};

TEST_F(ScsSimTest, RegistrationAnswersKeepTheLinkAndTheirLossIsReportedOnce)
{
    EXPECT_FALSE(scs->IsLogined());
    ASSERT_TRUE(GoOnline());
    ASSERT_TRUE(WaitUntil([&] { return StatusReports() == std::vector<int>{0}; })) << StatusReports().size();
    ASSERT_TRUE(WaitUntil([&] { return scs->LastRegistrationMs() == now.load(); }));

    ASSERT_EQ(sim.Command("peer scs-01 mute").compare(0, 2, "ok"), 0);
    const int64_t last = now.load();
    for (int check = 1; check <= 3; ++check) {
        Tick(SCSClientMdl::kRegisterPeriodMs);
        EXPECT_TRUE(scs->IsLogined()) << "check " << check << " at +" << now - last;
    }
    Tick(SCSClientMdl::kRegisterPeriodMs);
    EXPECT_FALSE(scs->IsLogined());
    ASSERT_TRUE(WaitUntil([&] { return StatusReports() == std::vector<int>({0, 1}); }));
    Tick(SCSClientMdl::kRegisterPeriodMs);
    EXPECT_EQ(StatusReports(), std::vector<int>({0, 1}));

    // Answers again: online at the next check, reported once, with a new subscription.
    ASSERT_EQ(sim.Command("peer scs-01 unmute").compare(0, 2, "ok"), 0);
    Tick(SCSClientMdl::kRegisterPeriodMs);
    ASSERT_TRUE(WaitUntil([&] { return scs->LastRegistrationMs() == now.load(); }));
    Tick(SCSClientMdl::kRegisterPeriodMs);
    EXPECT_TRUE(scs->IsLogined());
    ASSERT_TRUE(WaitUntil([&] { return StatusReports() == std::vector<int>({0, 1, 0}); }));
}

// "challenges=N" of the call server's status line.
static int Challenges(const std::string& status)
{
    size_t at = status.find("challenges=");
    return at == std::string::npos ? -1 : std::atoi(status.c_str() + at + 11);
}

TEST_F(ScsSimTest, ChallengingCallServerIsAnsweredWithTheConfiguredAccount)
{
    ASSERT_TRUE(GoOnline());
    ASSERT_TRUE(WaitUntil([&] { return scs->LastRegistrationMs() == now.load(); }));
    ASSERT_EQ(sim.Command("peer scs-01 challenge calls alice s3cret").compare(0, 2, "ok"), 0);

    // Counted from what the server has challenged so far: a slow machine may
    // see a registration sent again by its retransmission timer.
    auto challenges = [&] { return Challenges(sim.Command("peer scs-01 status")); };

    // No account: the challenge is the answer and the link is not kept.
    int64_t kept = now.load();
    Tick(SCSClientMdl::kRegisterPeriodMs);
    ASSERT_TRUE(WaitUntil([&] { return challenges() >= 1; }));
    EXPECT_EQ(scs->LastRegistrationMs(), kept);

    // A wrong password is refused once more and not tried again.
    const int before = challenges();
    scs->SetCallServerAccount("alice", "wrong");
    Tick(SCSClientMdl::kRegisterPeriodMs);
    ASSERT_TRUE(WaitUntil([&] { return challenges() >= before + 2; }));
    EXPECT_EQ(scs->LastRegistrationMs(), kept);

    // The right one: challenged once, then registered.
    const int refused = challenges();
    scs->SetCallServerAccount("alice", "s3cret");
    Tick(SCSClientMdl::kRegisterPeriodMs);
    ASSERT_TRUE(WaitUntil([&] { return scs->LastRegistrationMs() == now.load(); }));
    EXPECT_EQ(challenges(), refused + 1);
    EXPECT_TRUE(scs->IsLogined());
}

TEST_F(ScsSimTest, JsonRequestTravelsInAMessageAndItsAnswerIsStored)
{
    Seen refused;
    ASSERT_TRUE(AskScs<GeneralJsonTransportMsg>(
        PAVO_CMD_GENERAL_JSON_TRANSPORT, [](GeneralJsonTransportMsg& r) { r.requestJson["method"] = "User.getInfo"; },
        refused));
    EXPECT_EQ(refused.result, -1);

    ASSERT_TRUE(GoOnline());
    Seen a;
    ASSERT_TRUE(AskScs<GeneralJsonTransportMsg>(
        PAVO_CMD_GENERAL_JSON_TRANSPORT,
        [](GeneralJsonTransportMsg& r) {
            r.requestJson["method"] = "CallManager.uTxCeased";
            r.requestJson["params"]["GroupID"] = "G1";
        },
        a));
    EXPECT_EQ(a.result, 0);
    auto* json = dynamic_cast<GeneralJsonTransportMsg*>(a.record.get());
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->responseJson["result"].asString(), "true");
    EXPECT_EQ(json->responseJson["method"].asString(), "CallManager.uTxCeased");
}

TEST_F(ScsSimTest, StartCallReadsTheChannelsOfTheAnswer)
{
    Seen offline;
    ASSERT_TRUE(AskScs<StartCallMsg>(
        PAVO_CMD_START_CALL, [](StartCallMsg& r) { r.nCallType = 1; }, offline));
    EXPECT_EQ(offline.result, PAVO_RET_ALREADY_LOGOUT);

    ASSERT_TRUE(GoOnline());
    struct Case {
        int callType;
        const char* receiveId;
        int port;
    } cases[] = {{1, "1", 40000}, {0, "2", 40002}};
    for (const Case& c : cases) {
        Seen a;
        ASSERT_TRUE(AskScs<StartCallMsg>(
            PAVO_CMD_START_CALL,
            [&](StartCallMsg& r) {
                r.nCallType = c.callType;
                qbx::DStr::strcpy_x(r.szGroupId, sizeof r.szGroupId, "G1");
            },
            a));
        EXPECT_EQ(a.result, 0);
        auto* call = dynamic_cast<StartCallMsg*>(a.record.get());
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->nWord1, 2) << "G711A";
        EXPECT_EQ(call->nWord2, 8000);
        EXPECT_EQ(call->nWord3, 16);
        EXPECT_EQ(call->strAnswer1, "1");
        EXPECT_EQ(call->strAnswer2, c.receiveId);
        EXPECT_EQ(call->strMedia, "127.0.0.1");
        EXPECT_EQ(call->nValue1, c.port);
        EXPECT_GT(call->nSipId1, 0);
    }
}

TEST(ScsCodec, CodecNamesMapToAudioTypes)
{
    const std::pair<const char*, int> table[] = {{"PCM", 1},    {"G711A", 2},  {"AMR", 3}, {"G711U", 4}, {"G726", 5},
                                                 {"G72353", 6}, {"G72363", 7}, {"AAC", 8}, {"OPUS", 0},  {"g711a", 0}};
    for (const auto& row : table)
        EXPECT_EQ(SCSClientMdl::AudioTypeOfCodec(row.first), row.second) << row.first;
}

namespace {

// A call server written by hand: one UDP socket on a loopback address.
struct HandPeer {
    int sock = -1;
    int port = 0;
    explicit HandPeer(const char* ip = "127.0.0.1")
    {
        sock = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        inet_pton(AF_INET, ip, &a.sin_addr);
        ::bind(sock, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(sock, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~HandPeer() { ::close(sock); }
    // The next datagram starting with prefix within ms, and its sender's port.
    std::string Receive(const std::string& prefix, int ms, int* from = nullptr)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            int left = int(
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
            pollfd p{sock, POLLIN, 0};
            if (left <= 0 || ::poll(&p, 1, left) <= 0)
                return "";
            char buf[65536];
            sockaddr_in a{};
            socklen_t len = sizeof a;
            ssize_t n = ::recvfrom(sock, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&a), &len);
            std::string text = n > 0 ? std::string(buf, size_t(n)) : "";
            if (from)
                *from = ntohs(a.sin_port);
            if (text.compare(0, prefix.size(), prefix) == 0)
                return text;
        }
    }
    void Send(int to, const std::string& text, const char* toIp = "127.0.0.1")
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        inet_pton(AF_INET, toIp, &a.sin_addr);
        a.sin_port = htons(uint16_t(to));
        ::sendto(sock, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    static std::string Header(const std::string& text, const std::string& name)
    {
        size_t pos = text.find("\r\n" + name + ": ");
        if (pos == std::string::npos)
            return "";
        pos += name.size() + 4;
        return text.substr(pos, text.find("\r\n", pos) - pos);
    }
    static std::string Body(const std::string& text) { return text.substr(text.find("\r\n\r\n") + 4); }
    // The answer to request, written from its headers.
    static std::string Answer(const std::string& request, int status, const std::string& reason,
                              const std::string& json = "", const std::string& type = "application/json")
    {
        std::string text = "SIP/2.0 " + std::to_string(status) + " " + reason + "\r\n";
        for (const char* h : {"Via", "From", "To", "Call-ID", "CSeq"})
            text += std::string(h) + ": " + Header(request, h) + (std::string(h) == "To" ? ";tag=scs" : "") + "\r\n";
        if (!json.empty())
            text += "Content-Type: " + type + "\r\n";
        return text + "Content-Length: " + std::to_string(json.size()) + "\r\n\r\n" + json;
    }
};

} // namespace

class ScsPeerTest : public CmsFixture {
protected:
    void RegisterMore() override { RegisterScsModule(); }
    void SetUp() override
    {
        CmsFixture::SetUp();
        scs = dynamic_cast<SCSClientMdl*>(entity->GetServerModule(PAVO_MDL_SCS));
        ASSERT_NE(nullptr, scs);
        scs->SetTimerSource(&timers);
        scs->SetClock([this] { return now.load(); });
        scs->SetUserIdentity(5, "127.0.0.1", "127.0.0.20");
        SCSMessageNotifyMsg probe;
        ASSERT_GT(ListenToCategoryOf(probe), 0);
    }
    void SendList(const std::vector<std::pair<const char*, int>>& addresses)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_GET_SERVER_LIST);
        auto* list = dynamic_cast<GetServerListMsg*>(msg->GetInnerMsg());
        list->nKind = PAVO_KIND_RESPONSE;
        list->nServerType = 28;
        for (const auto& a : addresses) {
            PavoServerEntry e;
            qbx::DStr::strcpy_x(e.serverId, sizeof e.serverId, "scs-01");
            e.name = "scs-01";
            e.serverType = 28;
            qbx::DStr::strcpy_x(e.serverIp, sizeof e.serverIp, a.first);
            e.serverPort = a.second;
            list->servers.push_back(e);
        }
        // The list reaches the module as the answer of a request it routed.
        size_t from = replies->Size();
        ASSERT_EQ(msg->SendTo(scs, replies.get(), true), 0);
        Seen kept;
        ASSERT_TRUE(replies->WaitForRecord(list, kept, 5000, from));
        msg->Reply(0);
    }
    bool Json(int cmd, const std::function<void(GeneralJsonTransportMsg&)>& fill, Seen& a)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(cmd);
        auto* r = dynamic_cast<GeneralJsonTransportMsg*>(msg->GetInnerMsg());
        r->nKind = PAVO_KIND_REQUEST;
        r->nSequence = entity->GetSequence();
        fill(*r);
        size_t from = replies->Size();
        return msg->SendTo(replies.get(), scs, false) == 0 && replies->WaitForRecord(r, a, 10000, from);
    }
    // Registered and online: the first REGISTER answered, one round later online.
    void Online(HandPeer& peer, int* agentPort)
    {
        std::string reg = peer.Receive("REGISTER ", 5000, agentPort);
        ASSERT_FALSE(reg.empty());
        peer.Send(*agentPort, HandPeer::Answer(reg, 200, "OK"));
        ASSERT_TRUE(WaitUntil([&] { return scs->LastRegistrationMs() == now.load(); }));
        now += SCSClientMdl::kRegisterPeriodMs;
        timers.Advance(SCSClientMdl::kRegisterPeriodMs);
        ASSERT_TRUE(WaitUntil([&] { return scs->IsLogined(); }));
        peer.Send(*agentPort, HandPeer::Answer(peer.Receive("REGISTER ", 5000), 200, "OK"));
        std::string subscribe = peer.Receive("MESSAGE ", 5000);
        ASSERT_FALSE(subscribe.empty());
        EXPECT_EQ(HandPeer::Body(subscribe),
                  "{\"method\":\"User.subscribeUserStatus\",\"params\":{\"Flag\":1,\"UserID\":\"5#127.0.0.1\"}}");
        peer.Send(*agentPort, HandPeer::Answer(subscribe, 200, "OK", "{\"result\":\"true\"}"));
    }

    ManualTimers timers;
    std::atomic<int64_t> now{1000};
    SCSClientMdl* scs = nullptr;
};

TEST_F(ScsPeerTest, NearestAddressOfTheListIsChosenAndA400RegistersAgainAtOnce)
{
    HandPeer peer;
    // Masks against 127.0.0.20: 15, 1, 1; the earlier of the two 1s wins.
    SendList({{"10.2.0.5", 5060}, {"127.0.0.1", peer.port}, {"127.0.0.7", 5060}});
    int agent = 0;
    std::string reg = peer.Receive("REGISTER ", 5000, &agent);
    ASSERT_FALSE(reg.empty());
    EXPECT_EQ(reg.substr(0, reg.find("\r\n")), "REGISTER sip:127.0.0.1:" + std::to_string(peer.port) + " SIP/2.0");
    EXPECT_EQ(HandPeer::Header(reg, "Expires"), "15");
    EXPECT_EQ(HandPeer::Header(reg, "Contact"),
              "<sip:5%23127.0.0.1@127.0.0.1:" + std::to_string(scs->GetListenPort()) + ">");
    peer.Send(agent, HandPeer::Answer(reg, 400, "Bad Request"));
    std::string again = peer.Receive("REGISTER ", 5000);
    ASSERT_FALSE(again.empty());
    EXPECT_NE(HandPeer::Header(again, "Call-ID"), HandPeer::Header(reg, "Call-ID"));
    // A second list changes nothing once a server is chosen.
    SendList({{"127.0.0.1", 1}});
    peer.Send(agent, HandPeer::Answer(again, 200, "OK"));
    ASSERT_TRUE(WaitUntil([&] { return scs->LastRegistrationMs() == now.load(); }));
    now += SCSClientMdl::kRegisterPeriodMs;
    timers.Advance(SCSClientMdl::kRegisterPeriodMs);
    EXPECT_FALSE(peer.Receive("REGISTER sip:127.0.0.1:" + std::to_string(peer.port), 5000).empty());
}

// Each console draws its own call port: entities made one after another within
// a second, while another one holds its port, do not all come to the same one
// (consoles started at once would try the same ports and take them from each
// other as they move to their own address).
TEST_F(ScsPeerTest, EveryEntityDrawsItsOwnListenPort)
{
    std::vector<int> ports;
    for (int i = 0; i < 3; ++i) {
        auto* other = static_cast<PavoEntityImpl*>(PavoFactory::CreateSDKEntity(1));
        ASSERT_NE(nullptr, other);
        other->Init();
        auto* module = dynamic_cast<SCSClientMdl*>(other->GetServerModule(PAVO_MDL_SCS));
        const int port = module ? module->GetListenPort() : -1;
        PavoFactory::ReleaseSDKEntity(other);
        ASSERT_GE(port, 4000);
        EXPECT_NE(port, scs->GetListenPort());
        ports.push_back(port);
    }
    EXPECT_FALSE(ports[0] == ports[1] && ports[1] == ports[2]) << ports[0];
}

// Only the chosen call server is heard, and only on the console's own address.
TEST_F(ScsPeerTest, RequestsOfOtherSendersAndOtherAddressesAreNotAnswered)
{
    // A BYE of a dialog nobody knows: a listening agent answers it 481 at once.
    const auto probe = [](int agent, int from, const std::string& branch, const char* host = "127.0.0.1") {
        return "BYE sip:5%23127.0.0.1@127.0.0.1:" + std::to_string(agent) + " SIP/2.0\r\nVia: SIP/2.0/UDP " + host +
               ":" + std::to_string(from) + ";branch=z9hG4bK" + branch + "\r\nFrom: <sip:probe@" + host + ">;tag=p" +
               branch + "\r\nTo: <sip:5%23127.0.0.1@127.0.0.1>;tag=gone\r\nCall-ID: " + branch +
               "@probe\r\nCSeq: 2 BYE\r\nContent-Length: 0\r\n\r\n";
    };
    const auto invite = [](int agent, int from, const std::string& host = "127.0.0.2") {
        return "INVITE sip:5%23127.0.0.1@127.0.0.1:" + std::to_string(agent) + " SIP/2.0\r\nVia: SIP/2.0/UDP " + host +
               ":" + std::to_string(from) + ";branch=z9hG4bKstranger\r\nFrom: <sip:stranger@" + host +
               ">;tag=s1\r\nTo: "
               "<sip:5%23127.0.0.1@127.0.0.1>\r\nCall-ID: stranger@x\r\nCSeq: 1 INVITE\r\nContent-Length: "
               "0\r\n\r\n";
    };
    const int agent = scs->GetListenPort();
    HandPeer stranger("127.0.0.2");
    // Before a call server is known nobody is answered.
    stranger.Send(agent, probe(agent, stranger.port, "early", "127.0.0.2"));
    EXPECT_EQ(stranger.Receive("SIP/2.0 ", 1500), "");

    HandPeer peer;
    SendList({{"127.0.0.1", peer.port}});
    int from = 0;
    ASSERT_FALSE(peer.Receive("REGISTER ", 5000, &from).empty());
    ASSERT_EQ(from, agent);
    // The call server is answered; a stranger's INVITE gets no "100 Trying".
    peer.Send(agent, probe(agent, peer.port, "server"));
    EXPECT_FALSE(peer.Receive("SIP/2.0 481", 5000).empty());
    stranger.Send(agent, invite(agent, stranger.port));
    stranger.Send(agent, probe(agent, stranger.port, "late", "127.0.0.2"));
    EXPECT_EQ(stranger.Receive("SIP/2.0 ", 1500), "");
    // Nor is another port of the call server's own address.
    HandPeer neighbour;
    ASSERT_NE(neighbour.port, peer.port);
    neighbour.Send(agent, invite(agent, neighbour.port, "127.0.0.1"));
    neighbour.Send(agent, probe(agent, neighbour.port, "neighbour"));
    // The call server's next request is answered once those two were read.
    peer.Send(agent, probe(agent, peer.port, "after-neighbour"));
    EXPECT_FALSE(peer.Receive("SIP/2.0 481", 5000).empty());
    EXPECT_EQ(neighbour.Receive("SIP/2.0 ", 200), "");
    {
        std::lock_guard<std::mutex> l(cbMutex);
        for (const Seen& s : callbacks)
            EXPECT_EQ(nullptr, dynamic_cast<CallInviteNotifyMsg*>(s.record.get()));
    }
    // The port is bound to the console's own address, not to every address.
    peer.Send(agent, probe(agent, peer.port, "other-address"), "127.0.0.3");
    EXPECT_EQ(peer.Receive("SIP/2.0 ", 1500), "");
}

TEST_F(ScsPeerTest, JsonAnswersMapToResultsAndServerMessagesBecomeNotifications)
{
    HandPeer peer;
    SendList({{"127.0.0.1", peer.port}});
    int agent = 0;
    ASSERT_NO_FATAL_FAILURE(Online(peer, &agent));

    struct Case {
        const char* method;
        int status;
        const char* answer;
        int result;
        const char* toUser;
        const char* type = "application/json";
    } cases[] = {
        {"User.getInfo", 200, "{\"result\":\"false\",\"params\":{\"ErrorCode\":7}}", 1008007, ""},
        {"User.getInfo", 486, "", 1008500 + 486, ""},
        {"CallManager.uTxCeased", 200, "{\"result\":\"true\"}", 0, "G1@"},
        // Parameters of another shape: no error code to add, and no stop of the module.
        {"User.getInfo", 200, "{\"result\":\"false\",\"params\":5}", 1008000, ""},
        {"User.getInfo", 200, "{\"result\":\"false\",\"params\":{\"ErrorCode\":[7]}}", 1008000, ""},
        {"User.getInfo", 200, "{\"result\":false,\"params\":{\"ErrorCode\":7}}", 0, ""},
        // Under another content type the result is not read, the JSON is still kept.
        {"User.getInfo", 200, "{\"result\":\"false\",\"params\":{\"ErrorCode\":7}}", 0, "", "text/plain"},
    };
    for (const Case& c : cases) {
        Seen a;
        std::thread server([&] {
            std::string req = peer.Receive("MESSAGE ", 5000);
            EXPECT_EQ(req.substr(0, req.find("\r\n")), std::string("MESSAGE sip:") + c.toUser + "127.0.0.1 SIP/2.0");
            EXPECT_EQ(HandPeer::Header(req, "Content-Type"), "application/json");
            peer.Send(agent, HandPeer::Answer(req, c.status, c.status == 200 ? "OK" : "Busy Here", c.answer, c.type));
        });
        ASSERT_TRUE(Json(
            PAVO_CMD_GENERAL_JSON_TRANSPORT,
            [&](GeneralJsonTransportMsg& r) {
                r.requestJson["method"] = c.method;
                r.requestJson["params"]["GroupID"] = "G1";
            },
            a));
        server.join();
        EXPECT_EQ(a.result, c.result) << c.method << " " << c.status;
        if (c.result == 0 && c.answer[0]) {
            // The answer's JSON is kept in the request as it came.
            auto* r = dynamic_cast<GeneralJsonTransportMsg*>(a.record.get());
            ASSERT_NE(nullptr, r);
            Json::Value want;
            std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
            const std::string text = c.answer;
            ASSERT_TRUE(reader->parse(text.data(), text.data() + text.size(), &want, nullptr));
            EXPECT_EQ(r->responseJson, want);
        }
    }

    const std::string note = "{\"method\":\"Scs.NotifyUserStatus\",\"params\":{\"UserID\":\"9\"}}";
    std::string message = "MESSAGE sip:5%23127.0.0.1@127.0.0.1:" + std::to_string(agent) +
                          " SIP/2.0\r\n"
                          "Via: SIP/2.0/UDP 127.0.0.1:" +
                          std::to_string(peer.port) +
                          ";branch=z9hG4bKnote1\r\n"
                          "From: <sip:scs@127.0.0.1>;tag=n1\r\nTo: <sip:5%23127.0.0.1@127.0.0.1>\r\n"
                          "Call-ID: note-1@scs\r\nCSeq: 1 MESSAGE\r\nContent-Type: application/json\r\n"
                          "Content-Length: " +
                          std::to_string(note.size()) + "\r\n\r\n" + note;
    peer.Send(agent, message);
    ASSERT_TRUE(WaitUntil([&] {
        std::lock_guard<std::mutex> l(cbMutex);
        for (const Seen& s : callbacks)
            if (auto* n = dynamic_cast<SCSMessageNotifyMsg*>(s.record.get()))
                if (n->body["method"].asString() == "Scs.NotifyUserStatus" && n->body["params"]["UserID"] == "9")
                    return true;
        return false;
    }));
    // A body that is not JSON is only logged.
    std::string bad = message;
    bad.replace(bad.find("note1"), 5, "note2");
    bad.replace(bad.find(note), note.size(), std::string(note.size(), 'x'));
    peer.Send(agent, bad);
    size_t before;
    {
        std::lock_guard<std::mutex> l(cbMutex);
        before = callbacks.size();
    }
    // A retransmission of the first is not delivered twice; a JSON request
    // answered after it shows the queue has passed it.
    peer.Send(agent, message);
    Seen after;
    std::thread server([&] {
        std::string req = peer.Receive("MESSAGE ", 5000);
        peer.Send(agent, HandPeer::Answer(req, 200, "OK", "{\"result\":\"true\"}"));
    });
    ASSERT_TRUE(Json(
        PAVO_CMD_GENERAL_JSON_TRANSPORT, [](GeneralJsonTransportMsg& r) { r.requestJson["method"] = "x"; }, after));
    server.join();
    EXPECT_EQ(after.result, 0);
    std::lock_guard<std::mutex> l(cbMutex);
    EXPECT_EQ(callbacks.size(), before);
}

TEST_F(ScsPeerTest, OfferedCallIsReportedAcceptedAndItsByeReported)
{
    HandPeer peer;
    SendList({{"127.0.0.1", peer.port}});
    int agent = 0;
    ASSERT_NO_FATAL_FAILURE(Online(peer, &agent));

    const std::string sdp = "v=0\r\ns=SingleCall\r\na=rtpmap:8 G711A/8000\r\na=ReceiveChannel: 2 127.0.0.1 40002\r\n"
                            "a=SendChannel: 1 127.0.0.1 40000\r\na=TransmitParty: 7\r\n";
    const std::string head = " sip:5%23127.0.0.1@127.0.0.1:" + std::to_string(agent) +
                             " SIP/2.0\r\n"
                             "Via: SIP/2.0/UDP 127.0.0.1:" +
                             std::to_string(peer.port) + ";branch=z9hG4bK";
    const std::string dialog = "From: <sip:caller9@127.0.0.1>;tag=c9\r\nTo: <sip:callee5@127.0.0.1>";
    peer.Send(agent, "INVITE" + head + "inv9\r\n" + dialog +
                         "\r\nCall-ID: offer-9@scs\r\nCSeq: 1 INVITE\r\n"
                         "Contact: <sip:caller9@127.0.0.1:" +
                         std::to_string(peer.port) +
                         ">\r\n"
                         "Content-Type: application/sdp\r\nContent-Length: " +
                         std::to_string(sdp.size()) + "\r\n\r\n" + sdp);
    CallInviteNotifyMsg* offer = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        std::lock_guard<std::mutex> l(cbMutex);
        for (const Seen& s : callbacks)
            if ((offer = dynamic_cast<CallInviteNotifyMsg*>(s.record.get())))
                return true;
        return false;
    }));
    EXPECT_EQ(offer->nWord1, 0) << "individual call";
    EXPECT_EQ(offer->nWord2, 2);
    EXPECT_EQ(offer->nValue2, 8000);
    EXPECT_EQ(offer->strText1, "127.0.0.1");
    EXPECT_EQ(offer->nValue1, 40000);
    EXPECT_EQ(offer->strText2, "callee5");
    EXPECT_EQ(offer->strText3, "1");
    EXPECT_EQ(offer->strText4, "2");
    EXPECT_EQ(offer->strText5, "7");
    EXPECT_EQ(offer->nSampleSize, 16);
    EXPECT_GT(offer->nSipId3, 0);

    qbx::DRef<PavoMessage> accept = PavoMessage::Create(PAVO_CMD_INVITE_CALL);
    auto* a = dynamic_cast<InviteCallMsg*>(accept->GetInnerMsg());
    a->nSequence = entity->GetSequence();
    a->nSipId1 = offer->nSipId1;
    a->nSipId2 = offer->nSipId2;
    a->nSipId3 = offer->nSipId3;
    ASSERT_EQ(accept->SendTo(nullptr, scs, true), 0);
    std::string ok = peer.Receive("SIP/2.0 200", 5000);
    ASSERT_FALSE(ok.empty());
    EXPECT_EQ(HandPeer::Header(ok, "CSeq"), "1 INVITE");
    std::string to = HandPeer::Header(ok, "To");
    std::string tag = to.substr(to.find(";tag="));
    peer.Send(agent, "ACK" + head + "ack9\r\n" + dialog + tag +
                         "\r\nCall-ID: offer-9@scs\r\nCSeq: 1 ACK\r\nContent-Length: 0\r\n\r\n");
    peer.Send(agent, "BYE" + head + "bye9\r\n" + dialog + tag +
                         "\r\nCall-ID: offer-9@scs\r\nCSeq: 2 BYE\r\nContent-Length: 0\r\n\r\n");
    EXPECT_FALSE(peer.Receive("SIP/2.0 200", 5000).empty());
    ASSERT_TRUE(WaitUntil([&] {
        std::lock_guard<std::mutex> l(cbMutex);
        for (const Seen& s : callbacks)
            if (auto* n = dynamic_cast<SCSMessageNotifyMsg*>(s.record.get()))
                if (n->body["method"].asString() == "Scs.NotifyBye")
                    return n->body["params"]["CallerID"] == "caller9" && n->body["params"]["GroupID"] == "callee5" &&
                           n->body["params"]["TransID"].asInt() > 0;
        return false;
    }));
}

// A call placed: the INVITE's SDP as the call server reads it, byte for byte
// (the terminating zero travels in the body). Once the link is down, ending
// that call, accepting an offered one and answering in a call send nothing.
TEST_F(ScsPeerTest, CallInviteBytesAndNothingSentWhileOffline)
{
    HandPeer peer;
    SendList({{"127.0.0.1", peer.port}});
    int agent = 0;
    ASSERT_NO_FATAL_FAILURE(Online(peer, &agent));

    struct Case {
        int callType;
        std::string body;
    } cases[] = {
        {1, std::string("v=0\r\na=CallType: GroupCall\r\n\0", 29)},
        {0, std::string("v=0\r\na=CallType: IndividualCall\r\n\0", 34)},
    };
    int callId = 0, dialogId = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.callType);
        Seen a;
        std::thread server([&] {
            std::string invite = peer.Receive("INVITE ", 5000);
            ASSERT_FALSE(invite.empty());
            EXPECT_EQ(invite.substr(0, invite.find("\r\n")),
                      "INVITE sip:G1@127.0.0.1:" + std::to_string(peer.port) + " SIP/2.0");
            EXPECT_EQ(HandPeer::Header(invite, "Content-Type"), "application/sdp");
            EXPECT_EQ(std::stoi(HandPeer::Header(invite, "Content-Length")), int(c.body.size()));
            EXPECT_EQ(HandPeer::Body(invite), c.body);
            const std::string sdp = "v=0\r\na=rtpmap:8 G711A/8000\r\na=SendChannel: 1 127.0.0.1 40000\r\n"
                                    "a=ReceiveChannel: 2 127.0.0.1 40002\r\n";
            std::string ok = HandPeer::Answer(invite, 200, "OK", sdp, "application/sdp");
            ok.insert(ok.find("Content-Type"), "Contact: <sip:G1@127.0.0.1:" + std::to_string(peer.port) + ">\r\n");
            peer.Send(agent, ok);
            EXPECT_FALSE(peer.Receive("ACK ", 5000).empty());
        });
        qbx::DRef<PavoMessage> start = PavoMessage::Create(PAVO_CMD_START_CALL);
        auto* sc = dynamic_cast<StartCallMsg*>(start->GetInnerMsg());
        sc->nKind = PAVO_KIND_REQUEST;
        sc->nSequence = entity->GetSequence();
        sc->nCallType = c.callType;
        qbx::DStr::strcpy_x(sc->szGroupId, sizeof sc->szGroupId, "G1");
        size_t from = replies->Size();
        const bool answered =
            start->SendTo(replies.get(), scs, false) == 0 && replies->WaitForRecord(sc, a, 10000, from);
        server.join();
        ASSERT_TRUE(answered);
        EXPECT_EQ(a.result, 0);
        auto* call = dynamic_cast<StartCallMsg*>(a.record.get());
        ASSERT_NE(call, nullptr);
        callId = call->nSipId1;
        dialogId = call->nSipId2;
    }

    // An offer that arrives while online.
    const std::string head = " sip:5%23127.0.0.1@127.0.0.1:" + std::to_string(agent) +
                             " SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:" + std::to_string(peer.port) + ";branch=z9hG4bK";
    const std::string dialog = "From: <sip:caller3@127.0.0.1>;tag=c3\r\nTo: <sip:callee5@127.0.0.1>";
    peer.Send(agent, "INVITE" + head + "inv3\r\n" + dialog +
                         "\r\nCall-ID: offer-3@scs\r\nCSeq: 1 INVITE\r\nContact: <sip:caller3@127.0.0.1:" +
                         std::to_string(peer.port) + ">\r\nContent-Length: 0\r\n\r\n");
    CallInviteNotifyMsg* offer = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        std::lock_guard<std::mutex> l(cbMutex);
        for (const Seen& s : callbacks)
            if ((offer = dynamic_cast<CallInviteNotifyMsg*>(s.record.get())))
                return true;
        return false;
    }));
    // The stack's own "100 Trying" to the offer.
    EXPECT_FALSE(peer.Receive("SIP/2.0 100 ", 5000).empty());
    // Without SDP: the ids and the group default, nothing else.
    EXPECT_EQ(offer->nWord1, 1);
    EXPECT_EQ(offer->nSampleSize, 0);
    EXPECT_GT(offer->nSipId3, 0);

    // No registration answer for more than 18000 ms: offline.
    now += SCSClientMdl::kOnlineWindowMs + 1;
    timers.Advance(SCSClientMdl::kRegisterPeriodMs);
    ASSERT_TRUE(WaitUntil([&] { return !scs->IsLogined(); }));

    qbx::DRef<PavoMessage> stop = PavoMessage::Create(PAVO_CMD_STOP_CALL);
    auto* st = dynamic_cast<StopCallMsg*>(stop->GetInnerMsg());
    qbx::DStr::strcpy_x(st->szGroupId, sizeof st->szGroupId, "G1");
    st->nSipId1 = callId;
    st->nSipId2 = dialogId;
    qbx::DRef<PavoMessage> accept = PavoMessage::Create(PAVO_CMD_INVITE_CALL);
    auto* ac = dynamic_cast<InviteCallMsg*>(accept->GetInnerMsg());
    ac->nSequence = entity->GetSequence();
    ac->nSipId1 = offer->nSipId1;
    ac->nSipId2 = offer->nSipId2;
    ac->nSipId3 = offer->nSipId3;
    qbx::DRef<PavoMessage> bye = PavoMessage::Create(PAVO_CMD_BYE_CALL);
    auto* by = dynamic_cast<ByeCallMsg*>(bye->GetInnerMsg());
    by->nSequence = entity->GetSequence();
    by->nSipId1 = offer->nSipId1;
    by->nSipId2 = offer->nSipId2;
    by->nSipId3 = offer->nSipId3;
    for (qbx::DRef<PavoMessage>* m : {&stop, &accept, &bye})
        ASSERT_EQ((*m)->SendTo(nullptr, scs, true), 0);
    // Only registrations go out.
    for (;;) {
        std::string sent = peer.Receive("", 2000);
        if (sent.empty())
            break;
        EXPECT_EQ(sent.compare(0, 9, "REGISTER "), 0) << sent.substr(0, sent.find("\r\n"));
    }
}
