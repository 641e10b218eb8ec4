// Media sessions: the live session's reordering of a UDP stream that went
// through a lossy relay (drops, reordering, duplicates, a sequence wrap),
// delivered to the caller's data callback through the UDP receive server;
// the talk session's start buffer, 8-bit shift, pause and relay.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "sdk/Module/MediaSession.h"
#include "sdk/Module/TransitModule.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "transport/RTP/CRTPPacket.h"
#include "transport/RTP/CRTPServerBase.h"

using namespace Pavo;

namespace {

struct Delivered {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<uint32_t> indexes;
    int firstData = 0;
};

void OnData(int32_t, int32_t kind, const char*, int32_t, const unsigned char* data, int32_t length, void* user)
{
    Delivered* d = static_cast<Delivered*>(user);
    std::lock_guard<std::mutex> g(d->mutex);
    if (kind == MEDIA_KIND_REAL && length == 8)
        d->indexes.push_back(uint32_t(data[0]) << 24 | uint32_t(data[1]) << 16 | uint32_t(data[2]) << 8 | data[3]);
    d->cv.notify_all();
}

struct FirstData : IMediaSessListener {
    std::atomic<int> first{0};
    int OnMediaSessEvent(int event, MediaSession*) override
    {
        first += event == MEDIA_EVENT_FIRST_DATA;
        return 0;
    }
};

int FreeUdpPair()
{
    for (int tries = 0; tries < 50; ++tries) {
        int a = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in s{};
        s.sin_family = AF_INET;
        s.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(a, reinterpret_cast<sockaddr*>(&s), sizeof s);
        socklen_t l = sizeof s;
        getsockname(a, reinterpret_cast<sockaddr*>(&s), &l);
        int port = ntohs(s.sin_port);
        int b = socket(AF_INET, SOCK_DGRAM, 0);
        s.sin_port = htons(static_cast<uint16_t>(port + 1));
        bool ok = port % 2 == 0 && port < 65000 && bind(b, reinterpret_cast<sockaddr*>(&s), sizeof s) == 0;
        close(a);
        close(b);
        if (ok)
            return port;
    }
    return -1;
}

// One RTP datagram: sequence, time stamp and the logical index as payload.
std::vector<uint8_t> Datagram(uint16_t seq, uint32_t index)
{
    uint32_t ts = index * 3600;
    return {0x80,
            33,
            uint8_t(seq >> 8),
            uint8_t(seq),
            uint8_t(ts >> 24),
            uint8_t(ts >> 16),
            uint8_t(ts >> 8),
            uint8_t(ts),
            0,
            0,
            0,
            1,
            uint8_t(index >> 24),
            uint8_t(index >> 16),
            uint8_t(index >> 8),
            uint8_t(index),
            0,
            0,
            0,
            0};
}

TEST(LiveSessionUdp, LossyRelayGivesOrderedPayloadsWithoutDuplicates)
{
    Delivered delivered;
    FirstData events;
    qbx::DRef<RealSession> session = qbx::DRef<RealSession>::adopt(new RealSession(77));
    session->m_transportKind = 0;
    session->SetListener(&events);
    session->SetDataCallback(&OnData, &delivered);
    CRTPCommUnit* unit = session->Unit();
    unit->CreateRtpSession(0);
    int port = FreeUdpPair();
    ASSERT_GT(port, 0);
    ASSERT_GE(unit->RtpSession()->Listen("127.0.0.1", port), 0);

    CThreadMutex* lock = new CThreadMutex;
    CRTPServerBase server(lock);
    server.SetTimeout(0, 10000);
    ASSERT_GE(server.AddSession(unit->RtpSession()), 0);
    std::atomic<bool> stop{false};
    std::thread receiver([&] {
        while (!stop)
            server.Process();
    });

    // The relay: 5% dropped, 5% swapped with the next one, 1% sent twice.
    const uint32_t kCount = 3000;
    const uint16_t kFirstSeq = 65000; // wraps after 536 packets
    std::mt19937 random(20);
    std::uniform_int_distribution<int> percent(0, 99);
    std::vector<uint32_t> order;
    std::vector<bool> dropped(kCount, false);
    for (uint32_t i = 0; i < kCount; ++i) {
        int roll = percent(random);
        if (roll < 5) {
            dropped[i] = true;
            continue;
        }
        if (roll < 10 && i + 1 < kCount && !order.empty()) {
            order.push_back(i + 1);
            order.push_back(i);
            ++i;
            continue;
        }
        order.push_back(i);
        if (roll < 11)
            order.push_back(i);
    }
    int out = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(static_cast<uint16_t>(port));
    for (size_t k = 0; k < order.size(); ++k) {
        std::vector<uint8_t> d = Datagram(static_cast<uint16_t>(kFirstSeq + order[k]), order[k]);
        sendto(out, d.data(), d.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        if (k % 64 == 63) // keep within the socket buffer
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    close(out);

    // All but the last 200 held packets are delivered.
    size_t expected = 0;
    for (uint32_t i = 0; i < kCount; ++i)
        expected += !dropped[i];
    expected -= ReorderBuffer::kDepth;
    {
        std::unique_lock<std::mutex> g(delivered.mutex);
        ASSERT_TRUE(
            delivered.cv.wait_for(g, std::chrono::seconds(20), [&] { return delivered.indexes.size() >= expected; }))
            << delivered.indexes.size() << " of " << expected;
    }
    stop = true;
    receiver.join();
    server.RemoveSession(0);

    std::vector<uint32_t> got;
    {
        std::lock_guard<std::mutex> g(delivered.mutex);
        got = delivered.indexes;
    }
    EXPECT_EQ(got.size(), expected);
    for (size_t k = 1; k < got.size(); ++k)
        ASSERT_LT(got[k - 1], got[k]) << "at " << k;
    uint64_t lostBefore = 0;
    for (uint32_t i = 0; i <= got.back(); ++i)
        lostBefore += dropped[i];
    EXPECT_EQ(session->LostPackets(), lostBefore);
    EXPECT_EQ(events.first.load(), 1);
}

TEST(LiveSessionUdp, ReorderBufferOrderAndWrap)
{
    struct Case {
        const char* what;
        std::vector<std::pair<uint16_t, uint32_t>> in; // sequence, time stamp
        std::vector<uint16_t> held;
    } cases[] = {
        {"5 3 4 with equal time stamps", {{5, 0}, {3, 0}, {4, 0}}, {3, 4, 5}},
        {"0 after 65535, equal time stamps", {{65535, 9}, {0, 9}}, {65535, 0}},
        {"wrap with two held", {{65534, 1}, {65535, 2}, {0, 3}}, {65534, 65535, 0}},
        {"duplicate dropped", {{7, 1}, {8, 2}, {7, 1}}, {7, 8}},
    };
    for (const Case& k : cases) {
        ReorderBuffer b;
        std::vector<CRTPPacket*> made;
        for (auto& sp : k.in) {
            CRTPPacket* p = new CRTPPacket;
            p->addRef();
            p->SetSeq(sp.first);
            p->SetTimestamp(sp.second);
            EXPECT_EQ(b.Push(p), nullptr);
            made.push_back(p);
        }
        std::vector<uint16_t> seqs;
        // Push enough to flush: each push beyond the depth hands out the oldest.
        for (size_t i = 0; i < ReorderBuffer::kDepth + k.in.size(); ++i) {
            CRTPPacket* filler = new CRTPPacket;
            filler->addRef();
            filler->SetSeq(static_cast<uint16_t>(k.in.back().first + 1000 + i));
            filler->SetTimestamp(1000000 + static_cast<uint32_t>(i));
            if (CRTPPacket* o = b.Push(filler)) {
                if (seqs.size() < k.held.size())
                    seqs.push_back(o->GetSeq());
                o->release();
            }
            filler->release();
        }
        EXPECT_EQ(seqs, k.held) << k.what;
        for (CRTPPacket* p : made)
            p->release();
    }
}

// At the end of the data a playback over UDP hands out what the reordering
// buffer still holds, in sequence order, instead of losing it.
TEST(PlaybackSessionUdp, EndOfDataDeliversTheHeldPackets)
{
    struct Got {
        std::vector<std::string> payloads;
    } got;
    auto session = qbx::DRef<PlaybackSession>::adopt(new PlaybackSession(9));
    session->m_directDelivery = 0;
    session->SetDataCallback(
        [](int32_t, int32_t, const char*, int32_t, const unsigned char* data, int32_t length, void* user) {
            static_cast<Got*>(user)->payloads.emplace_back(reinterpret_cast<const char*>(data), size_t(length));
        },
        &got);
    for (uint16_t seq : {3, 1, 2}) {
        CRTPPacket* p = new CRTPPacket;
        p->addRef();
        p->SetSeq(seq);
        p->SetTimestamp(100);
        const std::string payload = "p" + std::to_string(seq);
        p->SetPayload(reinterpret_cast<const unsigned char*>(payload.data()), int(payload.size()));
        int n = 0;
        const unsigned char* data = p->GetPayload(&n);
        session->onRTPData(1, data, n, p);
        p->release();
    }
    EXPECT_TRUE(got.payloads.empty()); // held: fewer than the buffer's depth
    session->DeliverHeld();
    EXPECT_EQ((std::vector<std::string>{"p1", "p2", "p3"}), got.payloads);
    session->DeliverHeld();
    EXPECT_EQ(3u, got.payloads.size());
}

struct TalkChunks {
    std::mutex mutex;
    std::vector<std::string> chunks;
};

void OnTalk(int32_t, int32_t, const char*, int32_t, const unsigned char* data, int32_t length, void* user)
{
    TalkChunks* t = static_cast<TalkChunks*>(user);
    std::lock_guard<std::mutex> g(t->mutex);
    t->chunks.emplace_back(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
}

void Feed(TalkSession* s, const std::string& bytes, CRTPPacket* packet = nullptr)
{
    s->onRTPData(1, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), packet);
}

TEST(TalkSession, StartBufferShiftAndPause)
{
    struct Case {
        const char* what;
        int audioType;
        std::vector<std::string> payloads;
        std::vector<std::string> expected;
    };
    const std::string big(2900, '\x01');
    const Case cases[] = {
        {"8-bit: held until 1200, shifted, the releasing payload dropped",
         0,
         {std::string(1199, '\x10'), "\x10", "drop", "\x7F\x80"},
         {std::string(1200, '\x90'), std::string("\xFF\x00", 2)}},
        {"other audio as it is", 1, {std::string(1200, 'a'), "drop", "abc"}, {std::string(1200, 'a'), "abc"}},
        {"the start buffer stops at 3000 bytes",
         1,
         {std::string(1000, 'x'), big, "drop"},
         {std::string(1000, 'x') + std::string(2000, '\x01')}},
    };
    for (const Case& c : cases) {
        TalkChunks got;
        auto s = qbx::DRef<TalkSession>::adopt(new TalkSession(7));
        s->nAudioType = c.audioType;
        s->SetDataCallback(&OnTalk, &got);
        for (const std::string& p : c.payloads)
            Feed(s.get(), p);
        EXPECT_EQ(got.chunks, c.expected) << c.what;
    }

    TalkChunks got;
    auto s = qbx::DRef<TalkSession>::adopt(new TalkSession(8));
    s->SetDataCallback(&OnTalk, &got);
    Feed(s.get(), std::string(1200, 'a'));
    Feed(s.get(), "start");
    for (int state : {PAUSE_PAUSED, PAUSE_CLOSED}) {
        s->SetPauseState(state);
        Feed(s.get(), "held");
    }
    s->SetPauseState(PAUSE_RUNNING);
    Feed(s.get(), "back");
    ASSERT_EQ(got.chunks.size(), 2u);
    EXPECT_EQ(got.chunks[1], "back");
}

struct FakeRelay : ITalkRelay {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::pair<int, std::string>> pushed, relayed;
    std::vector<int> notified, drained;
    bool toAll = false, restricted = true;
    void PushRelayPacket(int id, CRTPPacket* p) override
    {
        int n = 0;
        const uint8_t* d = p->GetPayload(&n);
        std::lock_guard<std::mutex> g(mutex);
        pushed.emplace_back(id, std::string(reinterpret_cast<const char*>(d), static_cast<size_t>(n)));
    }
    void PostRelayNotify(int id) override
    {
        std::lock_guard<std::mutex> g(mutex);
        notified.push_back(id);
    }
    void RelayToOthers(CRTPPacket* p, bool all, int source, bool restrictedOption) override
    {
        int n = 0;
        const uint8_t* d = p->GetPayload(&n);
        std::lock_guard<std::mutex> g(mutex);
        relayed.emplace_back(source, std::string(reinterpret_cast<const char*>(d), static_cast<size_t>(n)));
        toAll = all;
        restricted = restrictedOption;
        cv.notify_all();
    }
    void DrainRelayQueue(int id) override
    {
        std::lock_guard<std::mutex> g(mutex);
        drained.push_back(id);
    }
};

TEST(TalkSession, RelayTalkPassesAudioOnThroughItsThreadAfterTheStartBuffer)
{
    FakeRelay relay;
    TalkChunks got;
    {
        auto s = qbx::DRef<TalkSession>::adopt(new TalkSession(9));
        s->SetDataCallback(&OnTalk, &got);
        s->SetRelay(&relay, false, false);
        Feed(s.get(), std::string(1200, 'z'));
        CRTPPacket* second = RTPPacketPool::Instance()->Get();
        second->addRef();
        second->SetPayload(reinterpret_cast<const uint8_t*>("relay"), 5);
        int n = 0;
        const uint8_t* d = second->GetPayload(&n);
        s->onRTPData(9, d, n, second);
        {
            std::unique_lock<std::mutex> g(relay.mutex);
            ASSERT_TRUE(relay.cv.wait_for(g, std::chrono::seconds(10), [&] { return !relay.relayed.empty(); }));
            EXPECT_EQ(relay.relayed, (std::vector<std::pair<int, std::string>>{{9, "relay"}}));
            EXPECT_EQ(relay.pushed, (std::vector<std::pair<int, std::string>>{{9, "relay"}}));
            EXPECT_EQ(relay.notified, std::vector<int>{9});
            EXPECT_FALSE(relay.toAll);
            EXPECT_FALSE(relay.restricted);
        }
        second->release();
    }
    EXPECT_TRUE(got.chunks.empty()); // a relay talk never calls the callback
    EXPECT_EQ(relay.drained, std::vector<int>{9});
}

} // namespace

// The packet pools outlive every entity but the last: releasing the last one
// empties them, and the next user gets a fresh pool.
TEST(PacketPools, ReleasingTheLastEntityReleasesThePools)
{
    RegisterTransitModule();
    ASSERT_EQ(PavoEntityImpl::LiveCount(), 0);
    IPavoEntity* first = PavoFactory::CreateSDKEntity(1);
    IPavoEntity* second = PavoFactory::CreateSDKEntity(1);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->Init(), 0);
    ASSERT_EQ(second->Init(), 0);
    CRTPPacket* packet = RTPPacketPool::Instance()->Get();
    packet->addRef();
    packet->release();
    ASSERT_GE(RTPPacketPool::Instance()->IdleCount(), 1);

    EXPECT_EQ(PavoFactory::ReleaseSDKEntity(first), 0);
    EXPECT_GE(RTPPacketPool::Instance()->IdleCount(), 1) << "an entity still lives";

    EXPECT_EQ(PavoFactory::ReleaseSDKEntity(second), 0);
    EXPECT_EQ(PavoEntityImpl::LiveCount(), 0);
    RTPPacketPool* pool = RTPPacketPool::Instance();
    EXPECT_EQ(pool->IdleCount(), 0);
    CRTPPacket* fresh = pool->Get();
    ASSERT_NE(fresh, nullptr);
    fresh->addRef();
    EXPECT_EQ(fresh->release(), 0);
    EXPECT_EQ(pool->IdleCount(), 1);
}
