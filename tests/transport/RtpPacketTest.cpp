// RTP and RTCP packets in their wire layout, checked against bytes written
// out by hand, and the RTCP compounds an RTP session sends.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "qbx/DPrintLog.h"
#include "transport/AX_API/TransportLog.h"
#include "transport/RTP/CRTCPPacket.h"
#include "transport/RTP/CRTPPacket.h"
#include "transport/RTP/CRTPServerBase.h"
#include "transport/RTP/CRTPSession.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(RtpPacket, HeaderFieldsFromWireBytes)
{
    struct Case {
        Bytes wire;
        int headerLength;
        bool marker;
        int pt;
        uint16_t seq;
        uint32_t ts;
        uint32_t ssrc;
    } cases[] = {
        // plain header, payload "ab"
        {{0x80, 0xE0, 0x12, 0x34, 0x00, 0x00, 0x0F, 0xA0, 0xDE, 0xAD, 0xBE, 0xEF, 'a', 'b'},
         12,
         true,
         96,
         0x1234,
         4000,
         0xDEADBEEF},
        // two CSRCs
        {{0x82, 0x21, 0xFF, 0xFE, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 'x'}, 20, false, 33, 0xFFFE, 1, 2},
        // extension of two words (profile 0xBEDE) after one CSRC
        {{0x91, 0x0E, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0xBE, 0xDE, 0, 2, 1, 2, 3, 4, 5, 6, 7, 8, 'p'},
         28,
         false,
         14,
         1,
         0,
         0},
    };
    for (const Case& k : cases) {
        CRTPPacket p(k.wire.data(), static_cast<int>(k.wire.size()));
        EXPECT_TRUE(p.IsWellFormed());
        EXPECT_EQ(p.GetHeaderLength(), k.headerLength);
        EXPECT_EQ(p.GetMarker(), k.marker);
        EXPECT_EQ(p.GetPayloadType(), k.pt);
        EXPECT_EQ(p.GetSeq(), k.seq);
        EXPECT_EQ(p.GetTimestamp(), k.ts);
        EXPECT_EQ(p.GetSSRC(), k.ssrc);
        EXPECT_EQ(p.GetPayloadLength(), static_cast<int>(k.wire.size()) - k.headerLength);
    }
}

TEST(RtpPacket, ShortOrLyingHeadersAreNotWellFormed)
{
    const Bytes cases[] = {
        {0x80, 0x60, 0, 1},                                           // shorter than the fixed header
        {0x8F, 0x60, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4},       // 15 CSRCs announced, one present
        {0x90, 0x60, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},                   // extension announced, missing
        {0x90, 0x60, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0xFF, 0xFF}, // extension longer than the packet
        {0x40, 0x60, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},                   // version 1
    };
    for (const Bytes& b : cases) {
        CRTPPacket p(b.data(), static_cast<int>(b.size()));
        EXPECT_FALSE(p.IsWellFormed()) << b.size();
    }
    Bytes huge(CRTPPacket::kBufferSize + 1, 0x80);
    CRTPPacket p;
    EXPECT_EQ(p.SetRaw(huge.data(), static_cast<int>(huge.size())), -1);
    EXPECT_EQ(p.SetPayload(huge.data(), CRTPPacket::kBufferSize - 11), -1);
    EXPECT_EQ(p.GetPayloadLength(), 0);
}

TEST(RtpPacket, InterleavePrefixLiesBeforeTheHeader)
{
    CRTPPacket p;
    const uint8_t payload[300] = {1};
    ASSERT_EQ(p.SetPayload(payload, 300), 0);
    p.WriteInterleaveHeader();
    const uint8_t* f = p.GetFrame();
    EXPECT_EQ(f[0], '$');
    EXPECT_EQ(f[1], 0);
    EXPECT_EQ((f[2] << 8) | f[3], 312);
    EXPECT_EQ(f + 4, p.GetHeader());
    EXPECT_EQ(p.GetFrameLength(), 316);
}

TEST(RtpPacketPool, ReleasedPacketsComeBackCleared)
{
    RTPPacketPool* pool = RTPPacketPool::Instance();
    pool->Clear();
    CRTPPacket* p = pool->Get();
    p->addRef();
    p->SetSeq(77);
    const uint8_t data[4] = {9, 9, 9, 9};
    p->SetPayload(data, 4);
    p->release();
    CRTPPacket* again = pool->Get();
    EXPECT_EQ(again, p);
    EXPECT_EQ(again->GetHeader()[0], 0x80);
    EXPECT_EQ(again->GetSeq(), 0);
    EXPECT_EQ(again->GetPayloadLength(), 0);
    again->addRef();
    again->release();
}

// Every frame byte of a packet is zero but the version bit.
bool ClearedWhole(CRTPPacket* p)
{
    const uint8_t* f = p->GetFrame();
    for (int i = 0; i < 4 + CRTPPacket::kBufferSize; ++i)
        if (f[i] != (i == 4 ? 0x80 : 0))
            return false;
    return true;
}

TEST(RtpPacketPool, EveryByteAPacketTookIsClearedOnRelease)
{
    RTPPacketPool* pool = RTPPacketPool::Instance();
    const Bytes full(CRTPPacket::kBufferSize, 0xFF);
    const Bytes head = {0x9F, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; // X set, fifteen CSRCs
    struct Case {
        const char* name;
        std::function<void(CRTPPacket*)> write;
    };
    const Case cases[] = {
        {"raw bytes of the whole buffer", [&](CRTPPacket* p) { p->SetRaw(full.data(), int(full.size())); }},
        {"long payload, then a short one",
         [&](CRTPPacket* p) {
             p->SetPayload(full.data(), 4000);
             p->SetPayload(full.data(), 1);
         }},
        {"appended payload",
         [&](CRTPPacket* p) {
             for (int i = 0; i < 5; ++i)
                 p->AppendPayload(full.data(), 1000);
         }},
        {"copy of a received packet",
         [&](CRTPPacket* p) {
             CRTPPacket from(full.data(), int(full.size()));
             from.CopyTo(p);
         }},
        {"header fields and interleave prefix",
         [&](CRTPPacket* p) {
             p->SetRaw(head.data(), int(head.size()));
             for (int i = 0; i < 15; ++i)
                 p->SetCSRC(i, 0xFFFFFFFF);
             p->SetExtProfile(0);
             p->SetExtLength(1);
             memset(p->GetExtData(), 0xFF, 4);
             p->SetReceivedLength(4); // the payload length no longer covers the header
             p->WriteInterleaveHeader();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pool->Clear();
        CRTPPacket* p = pool->Get();
        p->addRef();
        c.write(p);
        p->release();
        CRTPPacket* again = pool->Get();
        ASSERT_EQ(again, p);
        EXPECT_TRUE(ClearedWhole(again));
        EXPECT_EQ(again->GetPayloadLength(), 0);
        again->addRef();
        again->release();
    }
}

TEST(RtcpPacket, BuilderLimits)
{
    CRTCPPacket rr(RTCP_RR);
    RTCPReportBlock block{1, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(rr.AddReportBlock(block, 2), -3);
    EXPECT_EQ(rr.AddReportBlock(block, 32), -2);
    CRTCPPacket sdes(RTCP_SDES);
    EXPECT_EQ(sdes.AddReportBlock(block, 1), -1);
    EXPECT_EQ(sdes.GetSSRC(), -1);
    // Item texts of 6 to 9 bytes give length 10 and a 20-byte packet; 10 gives 14; 5 gives 6.
    struct Case {
        int textLength, itemLength, lengthField;
    } cases[] = {{5, 6, 3}, {6, 10, 4}, {7, 10, 4}, {9, 10, 4}, {10, 14, 5}};
    for (const Case& k : cases) {
        CRTCPPacket s(RTCP_SDES);
        RTCPSdesChunk c{5, 3, static_cast<uint8_t>(k.textLength), {0}};
        ASSERT_EQ(s.AddSdesChunk(c, 1), 0);
        EXPECT_EQ(s.GetBuffer()[9], k.itemLength) << k.textLength;
        EXPECT_EQ(s.GetLengthField(), k.lengthField) << k.textLength;
    }
}

TEST(RtcpPacket, SdesChunkReadFromWireBytes)
{
    // 0x81 202, length 4, SSRC 0x01020304, CNAME (1), item length 6, "tolva" and padding.
    const uint8_t wire[] = {0x81, 202, 0, 4, 1, 2, 3, 4, 1, 6, 't', 'o', 'l', 'v', 'a', 0, 0, 0, 0, 0};
    CRTCPPacket p(wire, sizeof wire);
    RTCPSdesChunk c{};
    ASSERT_EQ(p.GetSdesChunk(0, &c), 0);
    EXPECT_EQ(c.ssrc, 0x01020304u);
    EXPECT_EQ(c.itemType, 1);
    EXPECT_EQ(c.itemLength, 6);
    EXPECT_STREQ(c.text, "tolva");
    EXPECT_EQ(p.GetSdesChunk(1, &c), -2);
    EXPECT_EQ(p.GetSdesChunk(-1, &c), -2);
    CRTCPPacket rr(RTCP_RR);
    rr.SetCount(1);
    EXPECT_EQ(rr.GetSdesChunk(0, &c), -1);
}

// A UDP socket on a free loopback port that the session's RTCP client sends to.
struct UdpPeer {
    int fd = -1;
    int port = 0;
    UdpPeer()
    {
        fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t l = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l);
        port = ntohs(a.sin_port);
    }
    ~UdpPeer() { close(fd); }
    Bytes receive()
    {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 5000) != 1)
            return {};
        uint8_t buf[2048];
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        return n > 0 ? Bytes(buf, buf + n) : Bytes();
    }
};

// An even port whose successor is free too, for an RTP/RTCP pair.
sockaddr_in Loopback(int port)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(static_cast<uint16_t>(port));
    return to;
}

int FreeUdpPair()
{
    for (int tries = 0; tries < 50; ++tries) {
        UdpPeer a;
        if (a.port % 2 || a.port > 65000)
            continue;
        int fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in b{};
        b.sin_family = AF_INET;
        b.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        b.sin_port = htons(static_cast<uint16_t>(a.port + 1));
        bool ok = bind(fd, reinterpret_cast<sockaddr*>(&b), sizeof b) == 0;
        close(fd);
        if (ok)
            return a.port;
    }
    return -1;
}

const Bytes kSdes = {0x81, 202, 0, 4, 0, 0, 0, 42, 3, 10, 'n', 'o', 'r', 'b', 'e', 'k', 0, 0, 0, 0};

TEST(RtpSessionReports, CompoundsAsOnTheWire)
{
    UdpPeer peer;
    CRTPSession s(42, 2, RTP_TRANSPORT_UDP);
    s.SetSSRC(0x01020304);
    s.SetRTPTimestamp(0xA0B0C0D0);
    ASSERT_GE(s.ConnectRTCP("127.0.0.1", peer.port), 0);

    Bytes sr = {0x81, 200, 0, 12, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0xA0, 0xB0, 0xC0, 0xD0, 0, 0, 0, 0, 0, 0,
                0,    0,   1, 2,  3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    0,    0,    0,    0, 0, 0, 0, 0, 0};
    sr.insert(sr.end(), kSdes.begin(), kSdes.end());
    ASSERT_EQ(s.SendSenderReport(), 0);
    EXPECT_EQ(peer.receive(), sr);

    Bytes rr = {0x81, 201, 0, 7, 1, 2, 3, 4, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    rr.insert(rr.end(), kSdes.begin(), kSdes.end());
    ASSERT_EQ(s.SendReceiverReport(), 0);
    EXPECT_EQ(peer.receive(), rr);

    Bytes app = {0x81, 201, 0, 7, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    app.insert(app.end(), kSdes.begin(), kSdes.end());
    const Bytes appTail = {0x8E, 204, 0, 3, 1, 2, 3, 4, 0, 0, 0, 0, 0x12, 0x34, 0, 0};
    app.insert(app.end(), appTail.begin(), appTail.end());
    ASSERT_EQ(s.SendAppReport(0x1234), 0);
    EXPECT_EQ(peer.receive(), app);
}

struct Collector : IRTPListener, IRTCPListener {
    std::vector<int> rtcpTypes;
    std::vector<int> rtcpLengths;
    int onRTPPacket(int, int, CRTPPacket*) override { return 0; }
    int onPeerAddress(int, int, const char*, int) override { return 0; }
    int onRTCPPacket(int, int, CRTCPPacket* p) override
    {
        rtcpTypes.push_back(p->GetType());
        rtcpLengths.push_back(p->GetLength());
        return 0;
    }
};

TEST(RtpSessionUdp, SplitsDataIntoPacedPacketsAndCompoundRtcp)
{
    UdpPeer rtp;
    CRTPSession s(3, 2, RTP_TRANSPORT_UDP);
    s.SetPacingInterval(0);
    ASSERT_GE(s.ConnectRTP("127.0.0.1", rtp.port), 0);
    Bytes block(3000, 0x55);
    ASSERT_EQ(s.SendFrame(block.data(), 3000), 0);
    std::vector<int> sizes;
    std::vector<bool> markers;
    uint32_t ts = 0;
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 1000 && s.Process() == 1; ++k) {
        }
        Bytes d = rtp.receive();
        ASSERT_GT(d.size(), 12u);
        CRTPPacket p(d.data(), static_cast<int>(d.size()));
        sizes.push_back(p.GetPayloadLength());
        markers.push_back(p.GetMarker());
        if (i == 0)
            ts = p.GetTimestamp();
        EXPECT_EQ(p.GetTimestamp(), ts);
        EXPECT_EQ(p.GetSeq(), i + 1);
    }
    EXPECT_EQ(sizes, (std::vector<int>{1460, 1460, 80}));
    EXPECT_EQ(markers, (std::vector<bool>{false, false, true}));

    // A received SR+SDES compound reaches the RTCP listener as two packets.
    Collector c;
    CRTPSession r(4, 2, RTP_TRANSPORT_UDP);
    r.SetRTCPListener(&c);
    r.SetTimeout(1);
    int port = FreeUdpPair();
    ASSERT_GT(port, 0);
    ASSERT_GE(r.Listen("127.0.0.1", port), 0);
    CRTPSession sender(42, 1, RTP_TRANSPORT_UDP);
    ASSERT_GE(sender.ConnectRTCP("127.0.0.1", port + 1), 0);
    ASSERT_EQ(sender.SendSenderReport(), 0);
    for (int i = 0; i < 50 && c.rtcpTypes.empty(); ++i)
        r.Process();
    EXPECT_EQ(c.rtcpTypes, (std::vector<int>{200, 202}));
    EXPECT_EQ(c.rtcpLengths, (std::vector<int>{72, 20}));
}

} // namespace

// Keeps every RTP packet it is given, as a listener that queues them does.
struct Keeper : IRTPListener {
    std::vector<CRTPPacket*> packets;
    int peers = 0;
    ~Keeper()
    {
        for (CRTPPacket* p : packets)
            p->release();
    }
    int onRTPPacket(int, int, CRTPPacket* p) override
    {
        p->addRef();
        packets.push_back(p);
        return 0;
    }
    int onPeerAddress(int, int, const char*, int) override { return ++peers, 0; }
};

TEST(RtpSessionUdp, EveryWaitingDatagramArrivesInOrder)
{
    // More datagrams than one read takes, with an oversized and a malformed
    // one among them; through the server base (all waiting ones at once) and
    // through the session's own pass (one per pass).
    const int kCount = 150;
    for (bool viaServer : {true, false}) {
        Keeper keeper;
        CRTPSession s(7, 2, RTP_TRANSPORT_UDP);
        s.SetRTPListener(&keeper);
        s.SetReceiveBufferSize(CRTPSession::kBigSocketBuffer);
        s.SetTimeout(1);
        const int port = FreeUdpPair();
        ASSERT_GT(port, 0);
        ASSERT_GE(s.Listen("127.0.0.1", port), 0);
        int fd = socket(AF_INET, SOCK_DGRAM, 0);
        const sockaddr_in to = Loopback(port);
        std::vector<int> expected;
        for (int seq = 1; seq <= kCount; ++seq) {
            Bytes d(12 + seq, uint8_t(seq));
            d[0] = 0x80;
            d[1] = 33;
            d[2] = 0;
            d[3] = uint8_t(seq);
            if (seq == 10)
                d.resize(6000, 1); // larger than a packet holds
            else if (seq == 20)
                d = {0x00, 33, 0, 20}; // no RTP header
            else
                expected.push_back(seq);
            ASSERT_EQ(sendto(fd, d.data(), d.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to),
                      ssize_t(d.size()));
        }
        close(fd);
        CRTPServerBase server(new CThreadMutex);
        server.SetTimeout(0, 10000);
        if (viaServer)
            server.AddSession(&s);
        for (int i = 0; i < 2000 && keeper.packets.size() < expected.size(); ++i)
            viaServer ? server.Process() : s.Process();
        if (viaServer)
            server.RemoveSession(0);
        ASSERT_EQ(keeper.packets.size(), expected.size()) << viaServer;
        // Packets kept by the listener are not read into again.
        for (size_t i = 0; i < expected.size(); ++i) {
            CRTPPacket* p = keeper.packets[i];
            ASSERT_EQ(p->GetSeq(), expected[i]);
            ASSERT_EQ(p->GetPayloadLength(), expected[i]);
            int length = 0;
            EXPECT_EQ(p->GetPayload(&length)[0], uint8_t(expected[i]));
        }
        EXPECT_EQ(keeper.peers, 1);
        EXPECT_EQ(s.HighestSeqReceived(), kCount);
        // The oversized datagram filled a whole packet: back in the pool, it is zero again.
        RTPPacketPool* pool = RTPPacketPool::Instance();
        std::vector<CRTPPacket*> idle;
        for (int n = pool->IdleCount(); n > 0; --n)
            idle.push_back(pool->Get());
        for (CRTPPacket* p : idle) {
            EXPECT_TRUE(ClearedWhole(p));
            p->addRef();
            p->release();
        }
    }
}

// Keeps every third packet; of each packet it is given, notes whether the
// bytes past its datagram are zero, as in a packet fresh from the pool.
struct SomeKeeper : IRTPListener {
    std::vector<CRTPPacket*> kept;
    int given = 0;
    int unclean = 0;
    ~SomeKeeper()
    {
        for (CRTPPacket* p : kept)
            p->release();
    }
    int onRTPPacket(int, int, CRTPPacket* p) override
    {
        const uint8_t* after = p->GetHeader() + 12 + p->GetPayloadLength();
        for (int i = 0; i < 64; ++i)
            unclean += after[i] != 0;
        if (given++ % 3 == 0) {
            p->addRef();
            kept.push_back(p);
        }
        return 0;
    }
    int onPeerAddress(int, int, const char*, int) override { return 0; }
};

TEST(RtpSessionUdp, PacketsAListenerKeepsStayItsOwnAndTheOthersComeBackClean)
{
    // Datagrams shorter each time, in several reads: a packet handed back
    // is read into again, a kept one never.
    const int kCount = 200;
    SomeKeeper keeper;
    CRTPSession s(8, 2, RTP_TRANSPORT_UDP);
    s.SetRTPListener(&keeper);
    s.SetReceiveBufferSize(CRTPSession::kBigSocketBuffer);
    const int port = FreeUdpPair();
    ASSERT_GT(port, 0);
    ASSERT_GE(s.Listen("127.0.0.1", port), 0);
    CRTPServerBase server(new CThreadMutex);
    server.SetTimeout(0, 10000);
    server.AddSession(&s);
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in to = Loopback(port);
    for (int seq = 1; seq <= kCount; ++seq) {
        Bytes d(size_t(12 + 1 + kCount - seq), uint8_t(seq));
        d[0] = 0x80;
        d[1] = 33;
        d[2] = 0;
        d[3] = uint8_t(seq);
        ASSERT_EQ(sendto(fd, d.data(), d.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to),
                  ssize_t(d.size()));
        if (seq % 50 == 0)
            for (int i = 0; i < 200 && keeper.given < seq; ++i)
                server.Process();
    }
    close(fd);
    server.RemoveSession(0);
    ASSERT_EQ(keeper.given, kCount);
    EXPECT_EQ(keeper.unclean, 0);
    ASSERT_EQ(keeper.kept.size(), size_t((kCount + 2) / 3));
    for (size_t i = 0; i < keeper.kept.size(); ++i) {
        const int seq = int(i) * 3 + 1;
        CRTPPacket* p = keeper.kept[i];
        EXPECT_EQ(p->GetSeq(), seq);
        ASSERT_EQ(p->GetPayloadLength(), 1 + kCount - seq);
        int length = 0;
        const uint8_t* payload = p->GetPayload(&length);
        EXPECT_EQ(payload[0], uint8_t(seq));
        EXPECT_EQ(payload[length - 1], uint8_t(seq));
    }
}

// Of each packet it is given, notes the datagram's length and whether any
// frame byte past it, or of the interleave prefix, is not zero; then writes
// the prefix, as a relay to an RTSP connection does.
struct TailInspector : IRTPListener {
    std::vector<int> lengths;
    int unclean = 0;
    int onRTPPacket(int, int, CRTPPacket* p) override
    {
        const int length = p->GetHeaderLength() + p->GetPayloadLength();
        lengths.push_back(length);
        const uint8_t* f = p->GetFrame();
        for (int i = 0; i < 4 + CRTPPacket::kBufferSize; ++i)
            unclean += (i < 4 || i >= 4 + length) && f[i] != 0;
        p->WriteInterleaveHeader();
        return 0;
    }
    int onPeerAddress(int, int, const char*, int) override { return 0; }
};

Bytes Datagram(int length, int seq)
{
    Bytes d(size_t(length), 0xEE);
    if (length >= 12) {
        d[0] = 0x80;
        d[1] = 33;
        d[2] = uint8_t(seq >> 8);
        d[3] = uint8_t(seq);
    }
    return d;
}

TEST(RtpSessionUdp, APacketReadIntoAgainHoldsNothingOfTheDatagramBefore)
{
    // One datagram at a time, so that each is read into the packet the one
    // before was read into: past a shorter one, nothing of a longer one or of
    // an oversized one's first 5120 bytes stays, through the server base and
    // through the session's own pass.
    struct Case {
        const char* name;
        std::vector<int> lengths; // 0: an empty datagram; over 5120: oversized
        std::vector<int> given;   // the lengths the listener sees
    };
    const Case cases[] = {
        {"long, then short", {1328, 40, 12}, {1328, 40, 12}},
        {"oversized, then short", {8012, 100}, {100}},
        {"whole buffer, then empty, then short", {5120, 0, 13}, {5120, 13}},
    };
    for (bool viaServer : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (viaServer ? ", server base" : ", own pass"));
            TailInspector inspector;
            CRTPSession s(10, 2, RTP_TRANSPORT_UDP);
            s.SetRTPListener(&inspector);
            s.SetReceiveBufferSize(CRTPSession::kBigSocketBuffer);
            s.SetTimeout(1);
            const int port = FreeUdpPair();
            ASSERT_GT(port, 0);
            ASSERT_GE(s.Listen("127.0.0.1", port), 0);
            CRTPServerBase server(new CThreadMutex);
            server.SetTimeout(1, 0);
            if (viaServer)
                server.AddSession(&s);
            int fd = socket(AF_INET, SOCK_DGRAM, 0);
            const sockaddr_in to = Loopback(port);
            int seq = 0;
            for (int length : c.lengths) {
                const Bytes d = Datagram(length, ++seq);
                ASSERT_EQ(sendto(fd, d.data(), d.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to),
                          ssize_t(d.size()));
                // The datagram is taken before the next one is sent.
                const int dropped = s.OversizedDropped();
                const size_t given = inspector.lengths.size();
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                pollfd p{s.RtpServer()->GetSocket(), POLLIN, 0};
                ASSERT_EQ(poll(&p, 1, 5000), 1);
                while (std::chrono::steady_clock::now() < deadline) {
                    viaServer ? server.Process() : s.Process();
                    p.revents = 0;
                    if (inspector.lengths.size() > given || s.OversizedDropped() > dropped || poll(&p, 1, 0) == 0)
                        break;
                }
            }
            close(fd);
            if (viaServer)
                server.RemoveSession(0);
            EXPECT_EQ(inspector.lengths, c.given);
            EXPECT_EQ(inspector.unclean, 0);
        }
    }
}

// Every idle packet of the pool is cleared whole.
int UncleanIdlePackets()
{
    RTPPacketPool* pool = RTPPacketPool::Instance();
    std::vector<CRTPPacket*> idle;
    for (int n = pool->IdleCount(); n > 0; --n)
        idle.push_back(pool->Get());
    int unclean = 0;
    for (CRTPPacket* p : idle) {
        unclean += !ClearedWhole(p);
        p->addRef();
        p->release();
    }
    return unclean;
}

TEST(RtpSessionUdp, PacketsReadIntoAgainGoBackToThePoolClearedWhenTheSessionEnds)
{
    // The session's packets last held long datagrams that no listener kept;
    // once it ends they are the pool's and hold nothing of them.
    RTPPacketPool* pool = RTPPacketPool::Instance();
    pool->Clear();
    {
        TailInspector inspector;
        CRTPSession s(11, 2, RTP_TRANSPORT_UDP);
        s.SetRTPListener(&inspector);
        s.SetReceiveBufferSize(CRTPSession::kBigSocketBuffer);
        const int port = FreeUdpPair();
        ASSERT_GT(port, 0);
        ASSERT_GE(s.Listen("127.0.0.1", port), 0);
        CRTPServerBase server(new CThreadMutex);
        server.SetTimeout(1, 0);
        server.AddSession(&s);
        int fd = socket(AF_INET, SOCK_DGRAM, 0);
        const sockaddr_in to = Loopback(port);
        for (int seq = 1; seq <= 100; ++seq) {
            const Bytes d = Datagram(seq % 10 ? 4000 : 9000, seq);
            ASSERT_EQ(sendto(fd, d.data(), d.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to),
                      ssize_t(d.size()));
        }
        close(fd);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (inspector.lengths.size() + size_t(s.OversizedDropped()) < 100 &&
               std::chrono::steady_clock::now() < deadline)
            server.Process();
        server.RemoveSession(0);
        EXPECT_EQ(inspector.lengths.size(), 90u);
        EXPECT_EQ(s.OversizedDropped(), 10);
        EXPECT_EQ(pool->IdleCount(), 0); // all of them read into again, none back yet
    }
    EXPECT_GE(pool->IdleCount(), 1);
    EXPECT_EQ(UncleanIdlePackets(), 0);
}

int LinesWith(const std::string& path, const std::string& text)
{
    std::ifstream in(path);
    std::string line;
    int n = 0;
    while (std::getline(in, line))
        n += line.find(text) != std::string::npos;
    return n;
}

TEST(RtpSessionUdp, OversizedDatagramsAreCountedAndLoggedOncePerSession)
{
    char dir[] = "/tmp/tolva-rtpdrop-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    qbx::DPrintLog::instance()->SetLogDir(dir, "rtp");
    const std::string log = qbx::DPrintLog::instance()->LogPath();
    {
        Keeper keeper;
        CRTPSession s(9, 2, RTP_TRANSPORT_UDP);
        s.SetRTPListener(&keeper);
        s.SetReceiveBufferSize(CRTPSession::kBigSocketBuffer);
        s.SetTimeout(1);
        const int port = FreeUdpPair();
        ASSERT_GT(port, 0);
        ASSERT_GE(s.Listen("127.0.0.1", port), 0);
        int fd = socket(AF_INET, SOCK_DGRAM, 0);
        const sockaddr_in to = Loopback(port);
        for (int seq = 1; seq <= 5; ++seq) {
            // Plate pictures come in packets of up to 8 kB; 5120 bytes is the most a packet holds.
            Bytes d(seq % 2 ? 12 + 8000 : 12 + 5108, uint8_t(seq));
            d[0] = 0x80;
            d[1] = 33;
            d[2] = 0;
            d[3] = uint8_t(seq);
            ASSERT_EQ(sendto(fd, d.data(), d.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to),
                      ssize_t(d.size()));
        }
        close(fd);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while ((keeper.packets.size() < 2 || s.OversizedDropped() < 3) && std::chrono::steady_clock::now() < deadline)
            s.Process();
        ASSERT_EQ(keeper.packets.size(), 2u);
        EXPECT_EQ(keeper.packets[0]->GetSeq(), 2);
        EXPECT_EQ(keeper.packets[1]->GetPayloadLength(), 5108);
        EXPECT_EQ(s.OversizedDropped(), 3);
        EXPECT_EQ(LinesWith(log, "rtp session 9: packet of 8012 bytes dropped, larger than 5120 bytes"), 1);
        EXPECT_EQ(LinesWith(log, "bytes dropped, larger than"), 1);
    }
    // The session's end tells how many went.
    EXPECT_EQ(LinesWith(log, "rtp session 9: 3 packets over 5120 bytes were dropped"), 1);
}

TEST(RtpSessionUdp, ServerLooksAgainSoonAfterAReadAndKeepsEveryDatagram)
{
    // After a pass that read datagrams the server looks again after a short
    // gather, not after its whole time-out; the session's own pass (one
    // datagram) and the server's batches read into the same session.
    Keeper keeper;
    CRTPSession s(7, 2, RTP_TRANSPORT_UDP);
    s.SetRTPListener(&keeper);
    s.SetTimeout(1);
    const int port = FreeUdpPair();
    ASSERT_GT(port, 0);
    ASSERT_GE(s.Listen("127.0.0.1", port), 0);
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in to = Loopback(port);
    auto send = [&](int first, int count) {
        for (int seq = first; seq < first + count; ++seq) {
            Bytes d(12 + seq, uint8_t(seq));
            d[0] = 0x80;
            d[1] = 33;
            d[2] = 0;
            d[3] = uint8_t(seq);
            ASSERT_EQ(sendto(fd, d.data(), d.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to),
                      ssize_t(d.size()));
        }
        pollfd p{s.RtpServer()->GetSocket(), POLLIN, 0};
        ASSERT_EQ(poll(&p, 1, 5000), 1);
    };
    send(1, 3);
    for (int i = 0; i < 200 && keeper.packets.empty(); ++i)
        s.Process();
    ASSERT_EQ(keeper.packets.size(), 1u);

    CRTPServerBase server(new CThreadMutex);
    const auto timeout = std::chrono::seconds(10);
    server.SetTimeout(static_cast<int>(timeout.count()), 0);
    ASSERT_GE(server.AddSession(&s), 0);
    EXPECT_EQ(server.Process(), 0);
    EXPECT_EQ(keeper.packets.size(), 3u);
    send(4, 2);
    EXPECT_EQ(server.Process(), 0);
    EXPECT_EQ(keeper.packets.size(), 5u);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(server.Process(), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, timeout / 2);
    server.RemoveSession(0);
    close(fd);

    ASSERT_EQ(keeper.packets.size(), 5u);
    for (int seq = 1; seq <= 5; ++seq) {
        CRTPPacket* p = keeper.packets[static_cast<size_t>(seq - 1)];
        EXPECT_EQ(p->GetSeq(), seq);
        int length = 0;
        const uint8_t* payload = p->GetPayload(&length);
        ASSERT_EQ(length, seq);
        EXPECT_EQ(payload[length - 1], uint8_t(seq));
    }
}

namespace {

struct Counter : IRTPListener {
    std::atomic<int> packets{0};
    int onRTPPacket(int, int, CRTPPacket*) override { return ++packets, 0; }
    int onPeerAddress(int, int, const char*, int) override { return 0; }
};

int SendRtp(int fd, int port, uint8_t seq)
{
    const Bytes d = Datagram(12 + 4, seq);
    const sockaddr_in to = Loopback(port);
    return int(sendto(fd, d.data(), d.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to));
}

// Sends session one datagram and has the server read it into keeper, so
// that the session's RTP socket is the one the server's last pass read.
void ReadOneDatagram(CRTPServerBase& server, CRTPSession& session, int port, Keeper& keeper)
{
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_EQ(SendRtp(fd, port, 1), 16);
    close(fd);
    pollfd p{session.RtpServer()->GetSocket(), POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 5000), 1);
    EXPECT_EQ(server.Process(), 0);
    ASSERT_EQ(keeper.packets.size(), 1u);
}

} // namespace

TEST(RtpSessionUdp, AStreamReadAgainAfterEveryGatherLeavesTheOtherSessionsPolled)
{
    // One session never runs dry; the other's single datagram is read all the same.
    Counter busy;
    Keeper quiet;
    CRTPSession a(1, 2, RTP_TRANSPORT_UDP), b(2, 2, RTP_TRANSPORT_UDP);
    a.SetRTPListener(&busy);
    b.SetRTPListener(&quiet);
    const int portA = FreeUdpPair();
    ASSERT_GE(a.Listen("127.0.0.1", portA), 0);
    const int portB = FreeUdpPair();
    ASSERT_GE(b.Listen("127.0.0.1", portB), 0);
    CRTPServerBase server(new CThreadMutex);
    server.SetTimeout(1, 0);
    ASSERT_GE(server.AddSession(&a), 0);
    ASSERT_GE(server.AddSession(&b), 0);
    std::atomic<bool> stop{false};
    std::thread flood([&] {
        int fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in to = Loopback(portA);
        Bytes d = Datagram(12 + 4, 0);
        const int kBurst = 32;
        std::vector<mmsghdr> msgs(kBurst);
        std::vector<iovec> iov(kBurst, iovec{d.data(), d.size()});
        for (int i = 0; i < kBurst; ++i) {
            msgs[size_t(i)].msg_hdr.msg_iov = &iov[size_t(i)];
            msgs[size_t(i)].msg_hdr.msg_iovlen = 1;
            msgs[size_t(i)].msg_hdr.msg_name = &to;
            msgs[size_t(i)].msg_hdr.msg_namelen = sizeof to;
        }
        while (!stop)
            sendmmsg(fd, msgs.data(), kBurst, 0);
        close(fd);
    });
    while (busy.packets < 1000)
        server.Process();
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_EQ(SendRtp(fd, portB, 7), 16);
    const int before = busy.packets;
    // Read within the poll's bound, not once the stream pauses.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (quiet.packets.empty() && std::chrono::steady_clock::now() < until)
        server.Process();
    const int during = busy.packets - before;
    stop = true;
    flood.join();
    close(fd);
    ASSERT_EQ(quiet.packets.size(), 1u);
    EXPECT_EQ(quiet.packets[0]->GetSeq(), 7);
    EXPECT_GT(during, 0);
    server.RemoveSession(1);
    server.RemoveSession(0);
}

TEST(RtpSessionUdp, ASessionPutInTheSlotOfOneJustReadIsNotReadAsIt)
{
    // The slot's next session has no sockets: nothing of the last read is taken
    // for it (another session keeps the server polling).
    Keeper keeper;
    CRTPSession a(1, 2, RTP_TRANSPORT_UDP), other(2, 2, RTP_TRANSPORT_UDP), unbound(3, 2, RTP_TRANSPORT_UDP);
    a.SetRTPListener(&keeper);
    other.SetRTPListener(&keeper);
    unbound.SetRTPListener(&keeper);
    const int port = FreeUdpPair();
    ASSERT_GE(a.Listen("127.0.0.1", port), 0);
    ASSERT_GE(other.Listen("127.0.0.1", FreeUdpPair()), 0);
    CRTPServerBase server(new CThreadMutex);
    server.SetTimeout(0, 20000);
    ASSERT_EQ(server.AddSession(&a), 0);
    ASSERT_EQ(server.AddSession(&other), 1);
    ASSERT_NO_FATAL_FAILURE(ReadOneDatagram(server, a, port, keeper));
    ASSERT_EQ(server.RemoveSession(0), 0);
    ASSERT_EQ(server.AddSession(&unbound), 0);
    EXPECT_EQ(server.Process(), 1);
    EXPECT_EQ(keeper.packets.size(), 1u);
    server.RemoveSession(0);
    server.RemoveSession(1);
}

TEST(RtpSessionUdp, ASessionThatClosedTheSocketJustReadIsNotReadAgain)
{
    Keeper keeper;
    CRTPSession a(1, 2, RTP_TRANSPORT_UDP);
    a.SetRTPListener(&keeper);
    const int port = FreeUdpPair();
    ASSERT_GE(a.Listen("127.0.0.1", port), 0);
    CRTPServerBase server(new CThreadMutex);
    server.SetTimeout(0, 20000);
    ASSERT_EQ(server.AddSession(&a), 0);
    ASSERT_NO_FATAL_FAILURE(ReadOneDatagram(server, a, port, keeper));
    EXPECT_EQ(a.CloseServers(), 0);
    EXPECT_EQ(server.Process(), 1);
    EXPECT_EQ(keeper.packets.size(), 1u);
    server.RemoveSession(0);
}

TEST(RtpSessionUdp, PortHeldElsewhereFailsTheListen)
{
    int port = FreeUdpPair();
    ASSERT_GT(port, 0);
    // Another socket on the RTP port, and one on the RTCP port: each makes the listen fail.
    for (int taken : {port, port + 1}) {
        int other = socket(AF_INET, SOCK_DGRAM, 0);
        int one = 1;
        setsockopt(other, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(taken));
        ASSERT_EQ(bind(other, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        CRTPSession s(5, 2, RTP_TRANSPORT_UDP);
        EXPECT_LT(s.Listen("127.0.0.1", port), 0) << taken;
        close(other);
    }
    CRTPSession s(6, 2, RTP_TRANSPORT_UDP);
    EXPECT_GE(s.Listen("127.0.0.1", port), 0);
}

// The server has 1024 slots: a freed slot is the next one given out, and
// indexes outside the table or of an empty slot are refused.
TEST(RtpServerBase, SlotsAreReusedAndBadIndexesRefused)
{
    CRTPServerBase server(new CThreadMutex);
    EXPECT_EQ(1, server.Process()); // empty: nothing to wait on
    std::vector<std::unique_ptr<CRTPSession>> sessions;
    for (int i = 0; i < 1025; ++i)
        sessions.emplace_back(new CRTPSession(i, 2, 0));
    for (int i = 0; i < 1024; ++i)
        ASSERT_EQ(i, server.AddSession(sessions[size_t(i)].get()));
    EXPECT_EQ(-1, server.AddSession(sessions[1024].get()));
    EXPECT_EQ(0, server.RemoveSession(5));
    EXPECT_EQ(-1, server.RemoveSession(5));
    EXPECT_EQ(5, server.AddSession(sessions[1024].get()));
    EXPECT_EQ(-1, server.RemoveSession(-1));
    EXPECT_EQ(-1, server.RemoveSession(1024));
    for (int i = 0; i < 1024; ++i)
        EXPECT_EQ(0, server.RemoveSession(i));
}

namespace {

// The header of the next datagram the peer receives after driving the session.
CRTPPacket* NextSent(CRTPSession& s, UdpPeer& peer, Bytes* raw)
{
    for (int k = 0; k < 1000 && s.Process() == 1; ++k) {
    }
    *raw = peer.receive();
    return raw->size() >= 12 ? new CRTPPacket(raw->data(), static_cast<int>(raw->size())) : nullptr;
}

// Captures the transport logger's debug lines on stderr while it lives.
struct DebugLines {
    DebugLines()
    {
        TransportLog::Instance().SetLevel(1);
        TransportLog::Instance().SetConsoleOutput(true);
        testing::internal::CaptureStderr();
    }
    std::string Take()
    {
        std::string out = testing::internal::GetCapturedStderr();
        TransportLog::Instance().Reset();
        TransportLog::Instance().SetLevel(2);
        return out;
    }
};

} // namespace

// Sequence numbers run 1 .. 0xFFFE, then 0: the sent history is emptied at the wrap.
TEST(RtpSessionSending, SequenceWrapsPastFFFEAndEmptiesTheHistory)
{
    UdpPeer peer;
    CRTPSession s(3, 2, RTP_TRANSPORT_UDP);
    s.SetPacingInterval(0);
    ASSERT_GE(s.ConnectRTP("127.0.0.1", peer.port), 0);
    const uint8_t one[1] = {7};
    Bytes raw;
    ASSERT_EQ(s.SendData(one, 1), 0);
    std::unique_ptr<CRTPPacket> p(NextSent(s, peer, &raw));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetSeq(), 1);
    while (s.NextSeq() != 0xFFFD) {
    }
    std::vector<int> seqs;
    std::vector<int> history;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(s.SendData(one, 1), 0);
        p.reset(NextSent(s, peer, &raw));
        ASSERT_TRUE(p);
        seqs.push_back(p->GetSeq());
        history.push_back(s.HistorySize());
    }
    EXPECT_EQ(seqs, (std::vector<int>{0xFFFE, 0, 1}));
    EXPECT_EQ(history, (std::vector<int>{2, 1, 2})) << "the wrap to 0 drops what was sent before";
}

// Each data block advances the timestamp once, by the timestamp mode; the
// payload type and packet size refuse values outside their range.
TEST(RtpSessionSending, TimestampModesAndSettingLimitsOnTheWire)
{
    struct Case {
        int mode;
        int frameRate; // 0: not set
        uint32_t start;
        uint32_t expected;
    };
    const Case cases[] = {
        {0, 0, 5, 6},  {1, 0, 0, 36000}, {1, 10, 100, 90100}, {1, 0 /* 0 refused */, 0, 36000},
        {2, 0, 7, 14}, {2, 0, 0, 0},     {9, 0, 3, 6},
    };
    for (const Case& c : cases) {
        UdpPeer peer;
        CRTPSession s(3, 2, RTP_TRANSPORT_UDP);
        s.SetPacingInterval(0);
        ASSERT_GE(s.ConnectRTP("127.0.0.1", peer.port), 0);
        s.SetTimestampMode(c.mode);
        s.SetFrameRate(c.frameRate);
        s.SetRTPTimestamp(c.start);
        Bytes block(3000, 1);
        ASSERT_EQ(s.SendData(block.data(), 3000), 0);
        for (int i = 0; i < 3; ++i) {
            Bytes raw;
            std::unique_ptr<CRTPPacket> p(NextSent(s, peer, &raw));
            ASSERT_TRUE(p);
            EXPECT_EQ(p->GetTimestamp(), c.expected) << "mode " << c.mode << " rate " << c.frameRate << " packet " << i;
        }
    }

    struct Limit {
        int payloadType;
        int maxPacket;
        int expectedType;
        int expectedFirstPayload;
    };
    const Limit limits[] = {{0, 0, 97, 1460}, {128, -5, 97, 1460}, {8, 112, 8, 100}, {127, 1472, 127, 1460}};
    for (const Limit& l : limits) {
        UdpPeer peer;
        CRTPSession s(3, 2, RTP_TRANSPORT_UDP);
        s.SetPacingInterval(0);
        ASSERT_GE(s.ConnectRTP("127.0.0.1", peer.port), 0);
        s.SetPayloadType(l.payloadType);
        s.SetMaxPacketSize(l.maxPacket);
        Bytes block(3000, 1);
        ASSERT_EQ(s.SendData(block.data(), 3000), 0);
        Bytes raw;
        std::unique_ptr<CRTPPacket> p(NextSent(s, peer, &raw));
        ASSERT_TRUE(p);
        EXPECT_EQ(raw[1] & 0x7F, l.expectedType) << l.payloadType;
        EXPECT_EQ(p->GetPayloadLength(), l.expectedFirstPayload) << l.maxPacket;
    }
}

// Kind 0 with limit 50: the 51st waiting packet is accepted; the send after it
// empties the queue with the clean-all line, or is refused (-3) with drop protection.
TEST(RtpSessionSending, QueueOverItsLimitIsCleanedOrRefused)
{
    for (bool noDrop : {false, true}) {
        UdpPeer peer;
        CRTPSession s(3, 2, RTP_TRANSPORT_UDP);
        s.SetPacingInterval(1000000); // nothing leaves while the queue fills
        ASSERT_GE(s.ConnectRTP("127.0.0.1", peer.port), 0);
        s.SetNoDrop(noDrop);
        const uint8_t one[1] = {1};
        for (int i = 0; i < 51; ++i)
            ASSERT_EQ(s.SendData(one, 1), 0) << i;
        EXPECT_EQ(s.QueueSize(), 51);
        DebugLines log;
        const int r = s.SendData(one, 1);
        const std::string out = log.Take();
        if (noDrop) {
            EXPECT_EQ(r, -3);
            EXPECT_EQ(s.QueueSize(), 51);
            EXPECT_EQ(out.find("rtp buffer exceed"), std::string::npos) << out;
        } else {
            EXPECT_EQ(r, 0);
            EXPECT_EQ(s.QueueSize(), 1);
            EXPECT_NE(out.find("[DEBUG]rtp buffer exceed ,clean all."), std::string::npos) << out;
        }
    }
    // No socket to send through, or nothing to send: -1.
    CRTPSession bare(3, 2, RTP_TRANSPORT_UDP);
    const uint8_t one[1] = {1};
    EXPECT_EQ(bare.SendData(one, 1), -1);
    EXPECT_EQ(bare.SendPacket(nullptr), -1);
}

// Without listeners, received RTP and RTCP datagrams are read and dropped and
// the pass reports no work for them, in the session's own pass and the server base's.
TEST(RtpSessionUdp, DatagramsWithoutAListenerAreDroppedAsNoWork)
{
    for (bool viaServer : {false, true}) {
        CRTPSession s(7, 2, RTP_TRANSPORT_UDP);
        s.EnableRTCP(0);
        const int port = FreeUdpPair();
        ASSERT_GT(port, 0);
        ASSERT_GE(s.Listen("127.0.0.1", port), 0);
        CRTPServerBase server(new CThreadMutex);
        server.SetTimeout(0, 1000);
        if (viaServer) {
            ASSERT_EQ(server.AddSession(&s), 0);
        }
        int fd = socket(AF_INET, SOCK_DGRAM, 0);
        const Bytes rtp = {0x80, 33, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 'x'};
        const Bytes rtcp = {0x81, 201, 0, 1, 0, 0, 0, 0};
        for (int k = 0; k < 3; ++k) {
            const sockaddr_in to = Loopback(port);
            const sockaddr_in toRtcp = Loopback(port + 1);
            sendto(fd, rtp.data(), rtp.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
            sendto(fd, rtcp.data(), rtcp.size(), 0, reinterpret_cast<const sockaddr*>(&toRtcp), sizeof toRtcp);
        }
        close(fd);
        poll(nullptr, 0, 20);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(viaServer ? server.Process() : s.Process(), 1) << viaServer << " pass " << i;
        // The datagrams were taken off the sockets: a listener set now gets none of them.
        Keeper keeper;
        s.SetRTPListener(&keeper);
        for (int i = 0; i < 20; ++i)
            viaServer ? server.Process() : s.Process();
        EXPECT_TRUE(keeper.packets.empty()) << viaServer;
        if (viaServer)
            server.RemoveSession(0);
    }
}

// Only the local RTP channel (kind 2) is supported.
TEST(RtpSessionSending, SetChannelLogsAnythingButTheLocalRtpChannel)
{
    CRTPSession s(3, 2, RTP_TRANSPORT_UDP);
    for (int kind : {2, 1, 0, 3}) {
        DebugLines log;
        s.SetChannel(kind);
        const std::string out = log.Take();
        const bool logged = out.find("[DEBUG]only support local rtp channel.\n") != std::string::npos;
        EXPECT_EQ(logged, kind != 2) << kind << ": " << out;
    }
}
