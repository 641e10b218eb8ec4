// RTP over the platform's own TCP framing: the length extension written on
// send, and the reassembly of frames split at every offset.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "transport/AX_API/TransportLog.h"

#include "transport/RTP/CFIFOBuffer.h"
#include "transport/RTP/CRTPPacket.h"
#include "transport/RTP/CRTPServerBase.h"
#include "transport/RTP/CRTPSession.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Collector : IRTPListener {
    std::vector<Bytes> payloads;
    std::vector<uint16_t> seqs;
    std::vector<int> channels;
    std::vector<std::string> peers; // "address:port" of onPeerAddress
    int onRTPPacket(int, int channel, CRTPPacket* p) override
    {
        int n = 0;
        uint8_t* d = p->GetPayload(&n);
        payloads.emplace_back(d, d + n);
        seqs.push_back(p->GetSeq());
        channels.push_back(channel);
        return 0;
    }
    int onPeerAddress(int, int, const char* address, int port) override
    {
        peers.push_back(std::string(address) + ":" + std::to_string(port));
        return 0;
    }
};

// One frame as the platform writes it: X set, profile 1, one word holding
// the little-endian frame length, then the payload.
Bytes Frame(uint16_t seq, const std::string& payload)
{
    uint32_t len = static_cast<uint32_t>(20 + payload.size());
    Bytes f = {
        0x90, 0x60, static_cast<uint8_t>(seq >> 8), static_cast<uint8_t>(seq),      0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x01,
        0x00, 0x01, static_cast<uint8_t>(len),      static_cast<uint8_t>(len >> 8), 0, 0};
    f.reserve(f.size() + payload.size());
    f.insert(f.end(), payload.begin(), payload.end());
    return f;
}

void Feed(CRTPSession& s, const Bytes& b, size_t from, size_t to)
{
    if (to > from)
        s.OnData(RTP_CHANNEL_CLIENT, 5, reinterpret_cast<const char*>(b.data() + from), static_cast<int>(to - from));
}

TEST(RtpTcpFraming, FramesSplitAtEveryOffsetArriveOnceInOrder)
{
    Bytes stream = Frame(1, "first payload");
    Bytes second = Frame(2, std::string(300, 'z'));
    Bytes third = Frame(3, "3");
    stream.insert(stream.end(), second.begin(), second.end());
    stream.insert(stream.end(), third.begin(), third.end());
    for (size_t a = 0; a <= stream.size(); ++a) {
        size_t b = a + (stream.size() - a) / 2;
        Collector c;
        CRTPSession s(9, 2, RTP_TRANSPORT_TCP);
        s.SetRTPListener(&c);
        Feed(s, stream, 0, a);
        Feed(s, stream, a, b);
        Feed(s, stream, b, stream.size());
        ASSERT_EQ(c.seqs, (std::vector<uint16_t>{1, 2, 3})) << "split at " << a << " and " << b;
        EXPECT_EQ(std::string(c.payloads[0].begin(), c.payloads[0].end()), "first payload");
        EXPECT_EQ(c.payloads[1].size(), 300u);
    }
}

TEST(RtpTcpFraming, BadFramesDeliverNothing)
{
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"no extension", {0x80, 0x60, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 24, 0, 0, 0, 1, 2, 3, 4}},
        {"wrong profile", {0x90, 0x60, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 24, 0, 0, 0, 1, 2, 3, 4}},
        {"length below the header", {0x90, 0x60, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 4, 0, 0, 0, 1, 2, 3, 4}},
        {"nineteen bytes", {0x90, 0x60, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 19, 0, 0}},
    };
    for (const Case& k : cases) {
        Collector c;
        CRTPSession s(9, 2, RTP_TRANSPORT_TCP);
        s.SetRTPListener(&c);
        Feed(s, k.bytes, 0, k.bytes.size());
        Feed(s, k.bytes, 0, k.bytes.size());
        EXPECT_TRUE(c.seqs.empty()) << k.what;
    }
    // A frame longer than a packet buffer is consumed, not copied, and counted; the next one still arrives.
    Collector c;
    CRTPSession s(9, 2, RTP_TRANSPORT_TCP);
    s.SetRTPListener(&c);
    Bytes big = Frame(1, std::string(6000, 'b'));
    Bytes next = Frame(2, "ok");
    big.insert(big.end(), next.begin(), next.end());
    Feed(s, big, 0, big.size());
    EXPECT_EQ(c.seqs, std::vector<uint16_t>{2});
    EXPECT_EQ(s.OversizedDropped(), 1);
}

TEST(RtpTcpFraming, FifoCompactsOrDropsOnOverflow)
{
    CFIFOBuffer f;
    std::string chunk(262100, 'a');
    ASSERT_EQ(f.AddData(chunk.data(), 262100), 0);
    ASSERT_EQ(f.Consume(262000), 0);
    ASSERT_EQ(f.AddData(chunk.data(), 100), 0); // 44 short of the end: compacted
    EXPECT_EQ(f.ReadPos(), 0);
    EXPECT_EQ(f.WritePos(), 200);
    EXPECT_EQ(f.AddData(chunk.data(), 262000), -1); // beyond 262143 buffered: emptied
    EXPECT_EQ(f.GetDataLength(), 0);
}

// Frames read as they come: the front of the buffer is used over and over,
// a part-read frame moved there with its bytes intact.
TEST(RtpTcpFraming, FifoReadAsItComesKeepsToItsFront)
{
    for (bool some : {false, true}) {
        CFIFOBuffer f;
        std::string chunk(1460, 'f');
        int highest = 0;
        for (int i = 0; i < 3000; ++i) {
            chunk[0] = char('a' + i % 26);
            if (some)
                ASSERT_EQ(f.AddSome(chunk.data(), int(chunk.size())), int(chunk.size()));
            else
                ASSERT_EQ(f.AddData(chunk.data(), int(chunk.size())), 0);
            const int keep = i % 3 == 0 ? 100 : 0;
            ASSERT_EQ(f.Consume(f.GetDataLength() - keep), 0);
            highest = std::max(highest, f.WritePos());
        }
        EXPECT_LE(highest, CFIFOBuffer::kCompactAfter + 2 * int(chunk.size())) << some;
        EXPECT_EQ(std::string(f.GetData(), size_t(f.GetDataLength())), std::string(size_t(f.GetDataLength()), 'f'));
    }
}

// Drives the session until the condition holds; false after five seconds.
bool ProcessUntil(CRTPSession& s, const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        if (s.Process() != 0)
            poll(nullptr, 0, 1);
    }
    return true;
}

int ConnectTo(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        fd = -1;
    }
    return fd;
}

int LocalPort(int fd)
{
    sockaddr_in a{};
    socklen_t n = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    return ntohs(a.sin_port);
}

// Appends what the socket has ready without blocking; false once the peer closed.
bool ReadReady(int fd, Bytes* into)
{
    uint8_t buf[8192];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 0) <= 0)
            return true;
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            return false;
        into->insert(into->end(), buf, buf + n);
    }
}

// Kind 1, listening side: the first peer that connects is reported, the owner
// confirms it by its address, and the stream then flows both ways through it.
TEST(RtpTcpFraming, ListeningSideConfirmsItsPeerAndSendsThroughIt)
{
    Collector c;
    CRTPSession s(9, 2, RTP_TRANSPORT_TCP);
    s.SetRTPListener(&c);
    std::mt19937 pick(std::random_device{}());
    int port = 0;
    for (int attempt = 0; attempt < 50 && !port; ++attempt) {
        const int p = 20000 + static_cast<int>(pick() % 30000);
        if (s.Listen("127.0.0.1", p) >= 0)
            port = p;
    }
    ASSERT_NE(port, 0) << "no free loopback port";
    EXPECT_EQ(s.Listen("", port), -1);

    const int peer = ConnectTo(port);
    ASSERT_GE(peer, 0);
    ASSERT_TRUE(ProcessUntil(s, [&] { return !c.peers.empty(); }));
    const int peerPort = LocalPort(peer);
    EXPECT_EQ(c.peers[0], "127.0.0.1:" + std::to_string(peerPort));

    // Nothing goes out before the peer is confirmed, and only its own address confirms it.
    const std::string block(3000, 'v');
    ASSERT_EQ(s.SendData(reinterpret_cast<const uint8_t*>(block.data()), static_cast<int>(block.size())), 0);
    for (int i = 0; i < 30; ++i)
        s.Process();
    Bytes got;
    ASSERT_TRUE(ReadReady(peer, &got));
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(s.ConnectRTP("127.0.0.1", peerPort + 1), -1);
    EXPECT_EQ(s.ConnectRTP("", peerPort), -1);
    EXPECT_EQ(s.ConnectRTP("127.0.0.1", peerPort), 0);

    // 3000 bytes at the default 1472: frames of 1472, 1472 and 116 bytes.
    ASSERT_TRUE(ProcessUntil(s, [&] { return ReadReady(peer, &got) && got.size() >= 1472 + 1472 + 116; }));
    ASSERT_EQ(got.size(), 1472u + 1472u + 116u);
    size_t at = 0;
    for (uint32_t length : {1472u, 1472u, 116u}) {
        const uint8_t* f = got.data() + at;
        EXPECT_EQ(f[0], 0x90) << "version 2 with the extension bit";
        EXPECT_EQ(Bytes(f + 12, f + 20), (Bytes{0x00, 0x01, 0x00, 0x01, static_cast<uint8_t>(length),
                                                static_cast<uint8_t>(length >> 8), 0, 0}));
        at += length;
    }

    // The peer's frames arrive through the accepted connection (object 102).
    const Bytes back = Frame(77, "back");
    ASSERT_EQ(send(peer, back.data(), back.size(), 0), static_cast<ssize_t>(back.size()));
    ASSERT_TRUE(ProcessUntil(s, [&] { return !c.seqs.empty(); }));
    EXPECT_EQ(c.seqs, std::vector<uint16_t>{77});
    EXPECT_EQ(c.channels, std::vector<int>{RTP_CHANNEL_SERVER});

    // A second peer is refused: its connection is closed.
    const int second = ConnectTo(port);
    ASSERT_GE(second, 0);
    Bytes none;
    EXPECT_TRUE(ProcessUntil(s, [&] { return !ReadReady(second, &none); }));
    EXPECT_EQ(c.peers.size(), 1u);
    close(second);
    close(peer);
}

// Drives the server base until the condition holds; false after five seconds.
bool ServeUntil(CRTPServerBase& base, const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        if (base.Process() != 0)
            poll(nullptr, 0, 1);
    }
    return true;
}

int ListenSomewhere(CRTPSession& s)
{
    std::mt19937 pick(std::random_device{}());
    for (int attempt = 0; attempt < 50; ++attempt) {
        const int p = 20000 + static_cast<int>(pick() % 30000);
        if (s.Listen("127.0.0.1", p) >= 0)
            return p;
    }
    return 0;
}

// Frame lengths in a received byte stream of kind-1 frames (little-endian word at 16).
std::vector<int> FrameLengths(const Bytes& b)
{
    std::vector<int> out;
    for (size_t at = 0; at + 20 <= b.size();) {
        const int n = b[at + 16] | (b[at + 17] << 8);
        if (n < 20)
            break;
        out.push_back(n);
        at += static_cast<size_t>(n);
    }
    return out;
}

// The TCP receive server drives a listening kind-1 session through its socket
// objects' ProcessFdSets: the accepted peer is watched after the rebuild, a
// whole queue goes out in one pass, and frames come back on channel 102.
TEST(RtpServerBaseTcp, DrivesAListeningSessionThroughOneWait)
{
    CRTPServerBase base(new CThreadMutex, true);
    EXPECT_TRUE(base.IsTcp());
    EXPECT_EQ(base.Process(), 1) << "an empty base has nothing to wait on";

    Collector c;
    CRTPSession s(4, 2, RTP_TRANSPORT_TCP);
    s.SetRTPListener(&c);
    const int port = ListenSomewhere(s);
    ASSERT_NE(port, 0) << "no free loopback port";
    ASSERT_EQ(base.AddSession(&s), 0);

    const int peer = ConnectTo(port);
    ASSERT_GE(peer, 0);
    ASSERT_TRUE(ServeUntil(base, [&] { return !c.peers.empty(); }));
    const int peerPort = LocalPort(peer);
    EXPECT_EQ(c.peers[0], "127.0.0.1:" + std::to_string(peerPort));
    ASSERT_EQ(s.ConnectRTP("127.0.0.1", peerPort), 0);

    // Two frames in one write, read from the accepted connection after the rebuild.
    Bytes two = Frame(11, "first");
    const Bytes second = Frame(12, "second");
    two.insert(two.end(), second.begin(), second.end());
    ASSERT_EQ(send(peer, two.data(), two.size(), 0), static_cast<ssize_t>(two.size()));
    ASSERT_TRUE(ServeUntil(base, [&] { return c.seqs.size() >= 2; }));
    EXPECT_EQ(c.seqs, (std::vector<uint16_t>{11, 12}));
    EXPECT_EQ(c.channels, (std::vector<int>{RTP_CHANNEL_SERVER, RTP_CHANNEL_SERVER}));
    EXPECT_EQ(c.payloads[1], (Bytes{'s', 'e', 'c', 'o', 'n', 'd'}));

    // 3000 bytes: the three frames leave the session's queue in one pass.
    s.SetPacingInterval(0);
    const std::string block(3000, 'w');
    ASSERT_EQ(s.SendData(reinterpret_cast<const uint8_t*>(block.data()), static_cast<int>(block.size())), 0);
    ASSERT_EQ(s.QueueSize(), 3);
    int passes = 0;
    while (s.QueueSize() > 0 && passes < 100) {
        base.Process();
        ++passes;
    }
    EXPECT_EQ(passes, 1) << "a whole queue goes per pacing interval";
    Bytes got;
    ASSERT_TRUE(ServeUntil(base, [&] { return ReadReady(peer, &got) && got.size() >= 1472 + 1472 + 116; }));
    EXPECT_EQ(FrameLengths(got), (std::vector<int>{1472, 1472, 116}));

    // A removed session is no longer driven.
    c.seqs.clear();
    ASSERT_EQ(base.RemoveSession(0), 0);
    ASSERT_EQ(send(peer, two.data(), two.size(), 0), static_cast<ssize_t>(two.size()));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(base.Process(), 1);
        poll(nullptr, 0, 1);
    }
    EXPECT_TRUE(c.seqs.empty());
    close(peer);
}

// A connecting kind-1 session registered with the TCP server sends its queue
// through the client connection (object 100) and reads the frames of its peer.
TEST(RtpServerBaseTcp, DrivesAConnectingSession)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    const int port = LocalPort(listener);

    CRTPServerBase base(new CThreadMutex, true);
    Collector c;
    CRTPSession s(6, 2, RTP_TRANSPORT_TCP);
    s.SetRTPListener(&c);
    s.SetPacingInterval(0);
    s.SetTimeout(5);
    ASSERT_GE(s.Connect("127.0.0.1", port), 0);
    s.SetTimeout(0);
    const int peer = accept(listener, nullptr, nullptr);
    ASSERT_GE(peer, 0);
    ASSERT_EQ(base.AddSession(&s), 0);

    const std::string block(100, 'z');
    ASSERT_EQ(s.SendFrame(reinterpret_cast<const uint8_t*>(block.data()), static_cast<int>(block.size())), 0);
    Bytes got;
    ASSERT_TRUE(ServeUntil(base, [&] { return ReadReady(peer, &got) && got.size() >= 120; }));
    ASSERT_EQ(FrameLengths(got), std::vector<int>{120});
    EXPECT_EQ(got[1] & 0x80, 0x80) << "the frame's only packet carries the marker";

    const Bytes back = Frame(90, "reply");
    ASSERT_EQ(send(peer, back.data(), back.size(), 0), static_cast<ssize_t>(back.size()));
    ASSERT_TRUE(ServeUntil(base, [&] { return !c.seqs.empty(); }));
    EXPECT_EQ(c.seqs, std::vector<uint16_t>{90});
    EXPECT_EQ(c.channels, std::vector<int>{RTP_CHANNEL_CLIENT});
    ASSERT_EQ(base.RemoveSession(0), 0);
    close(peer);
    close(listener);
}

// The framing's warnings are debug lines (level 1) of the transport logger.
TEST(RtpTcpFraming, WarningsAreDebugLines)
{
    TransportLog& log = TransportLog::Instance();
    log.SetLevel(1);
    log.SetConsoleOutput(true);
    testing::internal::CaptureStderr();
    Collector c;
    CRTPSession s(9, 2, RTP_TRANSPORT_TCP);
    s.SetRTPListener(&c);
    const Bytes bad = {0x80, 0x60, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 24, 0, 0, 0, 1, 2, 3, 4};
    Feed(s, bad, 0, bad.size());
    s.OnSendDone(RTP_CHANNEL_CLIENT, 0, 12345, 0);
    const std::string out = testing::internal::GetCapturedStderr();
    log.Reset();
    log.SetLevel(2);
    EXPECT_NE(out.find("[DEBUG]wrong protocol: extenstion detection fault while over TCP! \n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("[DEBUG]what the ??\n"), std::string::npos) << out;
}

} // namespace
