// The server session base over a real network engine and a loopback peer:
// connect, the identity stamped into sent messages, the heartbeat, the JSON
// transport on its small and large paths, and close events.
#include "ScriptedCms.h"
#include "protocol/CFLGenericRequest.h"
#include "protocol/messages/CFLCUGetServerList.h"
#include "protocol/messages/CFLCUShareVideo.h"
#include "qbx/DNetEngine.h"
#include "sdk/Module/ServerSession.h"
#include "sdk/Src/PavoMessage.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include <gtest/gtest.h>
#include <zlib.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

using namespace Pavo;
using namespace cmstest;

namespace {

class TestSession : public ServerSession {
public:
    TestSession() : ServerSession(7) {}
    int onRawData(const char*, int length) override
    {
        received += length;
        return 0;
    }
    void DealWithNetClose(int sid, int) override
    {
        DisconnectServer();
        closedSid = sid; // after the disconnect, which the test then sees
    }
    void SetServer(const char* ip, int port)
    {
        m_strServerIp = ip;
        m_nServerPort = port;
    }
    std::atomic<int> received{0};
    std::atomic<int> closedSid{-2};

protected:
    ~TestSession() override = default;
};

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, engine.StartEngine(2, 0, 1));
        session = qbx::DRef<TestSession>::adopt(new TestSession());
        session->SetSessionEngine(&engine);
        server.silent = {"cuHeartbeat", "cuGetServerList", "generalJsonTransport"};
        ASSERT_GT(server.Start(), 0);
        session->SetServer("127.0.0.1", server.Port());
    }
    void TearDown() override
    {
        session->DisconnectServer();
        engine.StopEngine();
        server.Kill();
    }
    qbx::DNetEngine engine;
    qbx::DRef<TestSession> session;
    ScriptedCms server;
};

// A session whose socket writes answer from a script (the rest 0) and are
// recorded with their lengths.
class ScriptedSendSession : public TestSession {
public:
    std::vector<int> script;
    std::vector<int> chunks;

protected:
    int SendChunk(int, const char*, int length) override
    {
        size_t pass = chunks.size();
        chunks.push_back(length);
        return pass < script.size() ? script[pass] : 0;
    }
    ~ScriptedSendSession() override = default;
};

// Base64 with '+' for 62 and '-' for 63, '=' padding, no line breaks.
std::string PackedBase64(const std::string& bytes)
{
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8 | (unsigned char)bytes[i + 2];
        for (int k = 18; k >= 0; k -= 6)
            out += abc[(v >> k) & 63];
    }
    if (bytes.size() - i == 1) {
        unsigned v = (unsigned char)bytes[i] << 16;
        out += abc[(v >> 18) & 63];
        out += abc[(v >> 12) & 63];
        out += "==";
    } else if (bytes.size() - i == 2) {
        unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8;
        out += abc[(v >> 18) & 63];
        out += abc[(v >> 12) & 63];
        out += abc[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// A request that tells when it is freed.
struct CountedRequest : CFLCUGetServerListRequest {
    explicit CountedRequest(int& freed) : freed(freed) {}
    ~CountedRequest() override { ++freed; }
    int& freed;
};

} // namespace

TEST_F(SessionTest, SendsReleaseTheMessageWhateverTheResult)
{
    // Not connected, an empty payload or a missing one: the message handed over is still freed.
    int freed = 0;
    EXPECT_NE(0, session->SendPdu(new CountedRequest(freed)));
    EXPECT_EQ(PAVO_RET_SENDDATA_EMPTY, session->SendPduWithData(new CountedRequest(freed), "", 0));
    EXPECT_EQ(PAVO_RET_SENDDATA_EMPTY, session->SendPduWithData(new CountedRequest(freed), nullptr, 5));
    EXPECT_NE(0, session->SendPduWithData(new CountedRequest(freed), "abc", 3));
    EXPECT_EQ(4, freed);
    EXPECT_EQ(PAVO_RET_SENDDATA_EMPTY, session->SendPduWithData(nullptr, "abc", 3));
}

// The data goes out under the type the message's own encoder set; only a
// message without one is sent as bytes.
TEST_F(SessionTest, DataKeepsTheMessagesOwnContentType)
{
    server.silent.insert("shareVideo");
    ASSERT_EQ(0, session->ConnectServer("127.0.0.1", server.Port()));
    CFLCUShareVideoRequest* share = new CFLCUShareVideoRequest();
    share->setServer("127.0.0.1", server.Port());
    share->setSequence(21);
    ASSERT_EQ(0, session->SendPduWithData(share, "<a/>", 4));
    CFLGenericRequest* json = new CFLGenericRequest(2215);
    json->setServer("127.0.0.1", server.Port());
    json->setSequence(22);
    json->http().setContentTypeCode(HTTP_CT_JSON);
    ASSERT_EQ(0, session->SendPduWithData(json, "{}", 2));
    CFLGenericRequest* plain = new CFLGenericRequest(2215);
    plain->setServer("127.0.0.1", server.Port());
    plain->setSequence(23);
    ASSERT_EQ(0, session->SendPduWithData(plain, "xyz", 3));
    ASSERT_TRUE(server.WaitFor("generalJsonTransport", 2, 5000));
    ASSERT_TRUE(server.WaitFor("shareVideo", 1, 5000));

    const struct {
        unsigned sequence;
        const char* type;
        const char* body;
    } cases[] = {
        {21, "Content-Type: text/xml\r\n", "<a/>"},
        {22, "Content-Type: application/json\r\n", "{}"},
        {23, "Content-Type: application/octet-stream\r\n", "xyz"},
    };
    std::vector<Request> seen = server.Seen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sequence);
        auto it = std::find_if(seen.begin(), seen.end(), [&](const Request& r) { return r.sequence == c.sequence; });
        ASSERT_NE(it, seen.end());
        EXPECT_NE(std::string::npos, it->head.find(c.type)) << it->head;
        EXPECT_EQ(c.body, it->body);
    }
}

TEST_F(SessionTest, ConnectTwiceMakesOneSocket)
{
    EXPECT_EQ(-1, session->ConnectServer(nullptr, server.Port()));
    ASSERT_EQ(0, session->ConnectServer("127.0.0.1", server.Port()));
    int sid = session->GetSocketId();
    EXPECT_EQ(0, session->ConnectServer("127.0.0.1", server.Port()));
    EXPECT_EQ(sid, session->GetSocketId());
    EXPECT_EQ(1, engine.SocketCount());
    EXPECT_EQ(PAVO_RET_SENDDATA_FAILED, session->SendData("x", 0));
    EXPECT_EQ(PAVO_RET_SENDDATA_EMPTY, session->SendPdu(nullptr));
    session->DisconnectServer();
    EXPECT_FALSE(session->IsConnected());
    EXPECT_EQ(-1, session->GetSocketId());
    EXPECT_EQ(0, engine.SocketCount());
}

TEST_F(SessionTest, SentMessagesCarryTheSessionIdentity)
{
    ASSERT_EQ(0, session->ConnectServer("127.0.0.1", server.Port()));
    session->SetUserId(4001);
    session->SetSessionValue(99);
    session->SetLoginTime(int64_t(time(nullptr)) - 90);
    ASSERT_EQ(0, session->SendHeartBeat(12));
    CFLCUGetServerListRequest* list = new CFLCUGetServerListRequest();
    list->setServer("127.0.0.1", server.Port());
    list->type = 12;
    list->setSequence(13);
    ASSERT_EQ(0, session->SendPdu(list));
    ASSERT_TRUE(server.WaitFor("cuGetServerList", 1, 5000));
    std::vector<Request> seen = server.Seen();
    ASSERT_EQ(2u, seen.size());
    const Request& hb = seen[0];
    EXPECT_EQ("cuHeartbeat", hb.operation);
    EXPECT_EQ(12u, hb.sequence);
    EXPECT_EQ(4001u, hb.id);
    EXPECT_EQ(99u, hb.session);
    EXPECT_EQ("OP_CLIENT", hb.unit);
    EXPECT_EQ("4001", hb.keys.at("id"));
    int expires = atoi(hb.keys.at("expires").c_str());
    EXPECT_GE(expires, 90);
    EXPECT_LE(expires, 91);
    EXPECT_EQ(13u, seen[1].sequence);
    EXPECT_EQ("type=12", seen[1].body);
}

TEST_F(SessionTest, JsonTransportTakesTheLargePathFrom8192Bytes)
{
    ASSERT_EQ(0, session->ConnectServer("127.0.0.1", server.Port()));
    // {"id":5,"method":"m","params":"<pad>"} written compactly.
    const std::string frame = "{\"id\":5,\"method\":\"m\",\"params\":\"\"}";
    for (size_t total : {size_t(8191), size_t(8192), size_t(20000)}) {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(2);
        GeneralJsonTransportMsg* json = dynamic_cast<GeneralJsonTransportMsg*>(msg->GetInnerMsg());
        ASSERT_NE(nullptr, json);
        json->transMode = 0;
        json->nSequence = 5;
        json->requestJson["method"] = "m";
        json->requestJson["params"] = std::string(total - frame.size(), 'p');
        int before = server.Count("generalJsonTransport");
        ASSERT_EQ(0, session->DealWithSendJson(msg.get())) << total;
        ASSERT_TRUE(server.WaitFor("generalJsonTransport", before + 1, 5000)) << total;
        Request r = server.Seen().back();
        EXPECT_EQ(total, r.body.size());
        EXPECT_EQ(0u, r.body.find("{\"id\":5,\"method\":\"m\",\"params\":\"ppp"));
        EXPECT_NE(std::string::npos, r.head.find("Content-Length: " + std::to_string(total) + "\r\n"));
        EXPECT_NE(std::string::npos, r.head.find("Content-Type: application/json\r\n"));
        EXPECT_EQ(5u, r.sequence);
    }
    qbx::DRef<PavoMessage> bad = PavoMessage::Create(2);
    dynamic_cast<GeneralJsonTransportMsg*>(bad->GetInnerMsg())->transMode = 7;
    EXPECT_EQ(-1, session->DealWithSendJson(bad.get()));
    EXPECT_EQ(-1, session->DealWithSendJson(nullptr));
}

TEST_F(SessionTest, PeerCloseReachesTheSession)
{
    ASSERT_EQ(0, session->ConnectServer("127.0.0.1", server.Port()));
    int sid = session->GetSocketId();
    for (int i = 0; i < 200 && server.Connections() < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    server.SendRaw("abc");
    for (int i = 0; i < 200 && session->received < 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(3, session->received);
    server.Kill();
    for (int i = 0; i < 200 && session->closedSid != sid; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(sid, session->closedSid);
    EXPECT_FALSE(session->IsConnected());
}

// The chunked write: a full send buffer halves the chunk (once) and retries
// with growing pauses, at most 11 passes; the result is 0 as soon as one
// chunk was accepted, 2 when none was.
TEST_F(SessionTest, SendDataRetriesAFullBufferWithHalfChunks)
{
    const int full = qbx::QBX_NET_SENDBUF_FULL;
    const int mib = ServerSession::kSendBufSize / 2;
    const struct {
        const char* name;
        int length;
        std::vector<int> script;
        int result;
        std::vector<int> chunks;
    } cases[] = {
        {"accepted at once", 100, {}, 0, {100}},
        {"full, then accepted", 100, {full}, 0, {100, 100}},
        {"large, full twice: halved once", 3 * mib, {full, full}, 0, {2 * mib, mib, mib, mib, mib}},
        {"hard error first", 100, {-5}, PAVO_RET_SENDDATA_FAILED, {100}},
        {"hard error after one chunk", 3 * mib, {0, -5}, 0, {2 * mib, mib}},
        {"full after one chunk until the passes run out", 3 * mib,
         {0, full, full, full, full, full, full, full, full, full, full}, 0,
         {2 * mib, mib, mib, mib, mib, mib, mib, mib, mib, mib, mib}},
    };
    std::vector<char> data(size_t(3 * mib), 'd');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qbx::DRef<ScriptedSendSession> s = qbx::DRef<ScriptedSendSession>::adopt(new ScriptedSendSession());
        s->SetSessionEngine(&engine);
        s->script = c.script;
        EXPECT_EQ(c.result, s->SendData(data.data(), c.length));
        EXPECT_EQ(c.chunks, s->chunks);
    }
}

TEST_F(SessionTest, SendDataGivesUpAfterElevenFullPasses)
{
    qbx::DRef<ScriptedSendSession> s = qbx::DRef<ScriptedSendSession>::adopt(new ScriptedSendSession());
    s->SetSessionEngine(&engine);
    s->script.assign(20, qbx::QBX_NET_SENDBUF_FULL);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(PAVO_RET_SENDDATA_FAILED, s->SendData("abc", 3));
    auto slept = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(std::vector<int>(11, 3), s->chunks);
    // No pause before the first pass, then 20, 30, ... 110 ms.
    EXPECT_GE(slept, std::chrono::milliseconds(650));
    EXPECT_EQ(PAVO_RET_SENDDATA_FAILED, s->SendData(nullptr, 3));
}

// A JSON text over 32768 bytes goes out as Base64 of its zlib compression,
// with the three headers; up to 32768 bytes it goes as it is.
TEST_F(SessionTest, JsonTransportPacksTextsOver32768Bytes)
{
    ASSERT_EQ(0, session->ConnectServer("127.0.0.1", server.Port()));
    const std::string frame = "{\"id\":9,\"method\":\"m\",\"params\":\"\"}";
    for (size_t total : {size_t(32768), size_t(32769), size_t(100000)}) {
        SCOPED_TRACE(total);
        std::string params;
        for (size_t i = 0; params.size() < total - frame.size(); ++i)
            params += char('a' + (i * 7 + i / 13) % 26);
        const std::string text = "{\"id\":9,\"method\":\"m\",\"params\":\"" + params + "\"}";
        ASSERT_EQ(total, text.size());
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(2);
        GeneralJsonTransportMsg* json = dynamic_cast<GeneralJsonTransportMsg*>(msg->GetInnerMsg());
        ASSERT_NE(nullptr, json);
        json->transMode = 0;
        json->nSequence = 9;
        json->requestJson["method"] = "m";
        json->requestJson["params"] = params;
        int before = server.Count("generalJsonTransport");
        ASSERT_EQ(0, session->DealWithSendJson(msg.get()));
        ASSERT_TRUE(server.WaitFor("generalJsonTransport", before + 1, 5000));
        Request r = server.Seen().back();
        if (total <= 32768) {
            EXPECT_EQ(text, r.body);
            EXPECT_EQ(std::string::npos, r.head.find("Content-Compress-TYPE")) << r.head;
            EXPECT_EQ(std::string::npos, r.head.find("Content-BeforeCompress-Length")) << r.head;
            continue;
        }
        std::string packed(compressBound(uLong(text.size())), '\0');
        uLongf packedLength = uLongf(packed.size());
        ASSERT_EQ(Z_OK, compress(reinterpret_cast<Bytef*>(&packed[0]), &packedLength,
                                 reinterpret_cast<const Bytef*>(text.data()), uLong(text.size())));
        packed.resize(packedLength);
        const std::string base64 = PackedBase64(packed);
        EXPECT_EQ(base64, r.body);
        EXPECT_NE(std::string::npos, r.head.find("Content-Length: " + std::to_string(base64.size()) + "\r\n"));
        EXPECT_NE(std::string::npos, r.head.find("Content-Compress-TYPE: 1\r\n")) << r.head;
        EXPECT_NE(std::string::npos, r.head.find("Content-BeforeCompress-Length: " + std::to_string(total) + "\r\n"));
        EXPECT_NE(std::string::npos, r.head.find("Content-BeforeBase64-Length: " + std::to_string(packedLength) + "\r\n"));
        EXPECT_EQ(9u, r.sequence);
    }
}
