// RTP over the platform's own TCP framing: the length extension written on
// send, and the reassembly of frames split at every offset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transport/RTP/CFIFOBuffer.h"
#include "transport/RTP/CRTPPacket.h"
#include "transport/RTP/CRTPSession.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Collector : IRTPListener {
    std::vector<Bytes> payloads;
    std::vector<uint16_t> seqs;
    int onRTPPacket(int, int, CRTPPacket* p) override
    {
        int n = 0;
        uint8_t* d = p->GetPayload(&n);
        payloads.emplace_back(d, d + n);
        seqs.push_back(p->GetSeq());
        return 0;
    }
    int onPeerAddress(int, int, const char*, int) override { return 0; }
};

// One frame as the platform writes it: X set, profile 1, one word holding
// the little-endian frame length, then the payload.
Bytes Frame(uint16_t seq, const std::string& payload)
{
    uint32_t len = static_cast<uint32_t>(20 + payload.size());
    Bytes f = {
        0x90, 0x60, static_cast<uint8_t>(seq >> 8), static_cast<uint8_t>(seq),      0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x01,
        0x00, 0x01, static_cast<uint8_t>(len),      static_cast<uint8_t>(len >> 8), 0, 0};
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
    // A frame longer than a packet buffer is consumed, not copied; the next one still arrives.
    Collector c;
    CRTPSession s(9, 2, RTP_TRANSPORT_TCP);
    s.SetRTPListener(&c);
    Bytes big = Frame(1, std::string(6000, 'b'));
    Bytes next = Frame(2, "ok");
    big.insert(big.end(), next.begin(), next.end());
    Feed(s, big, 0, big.size());
    EXPECT_EQ(c.seqs, std::vector<uint16_t>{2});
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

} // namespace
