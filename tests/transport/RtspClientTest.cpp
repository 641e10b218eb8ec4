// Framing of the RTSP client connection: messages reassembled from arbitrary
// arrivals, '$' frames split off by channel, the receive buffer's limits and
// the release of sent requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "transport/RTSP/CRTSPClient.h"

namespace {

struct Recorder : IRTSPListener {
    std::vector<std::string> calls;
    std::vector<std::string> cseqs;
    int record(const char* what, CRTSPPdu* pdu)
    {
        calls.push_back(what);
        cseqs.push_back(pdu->GetMessage()->headerText(HTTP_HDR_CSEQ) ? pdu->GetMessage()->headerText(HTTP_HDR_CSEQ)
                                                                     : "");
        return 0;
    }
    int OnConnect(int, int, const char*, int) override { return 0; }
    int OnClose(int, int) override
    {
        calls.push_back("close");
        return 0;
    }
    int OnSetup(int, int, CRTSPPdu* p) override { return record("SETUP", p); }
    int OnAnnounce(int, int, CRTSPPdu* p) override { return record("ANNOUNCE", p); }
    int OnTeardown(int, int, CRTSPPdu* p) override { return record("TEARDOWN", p); }
    int OnOptions(int, int, CRTSPPdu* p) override { return record("OPTIONS", p); }
    int OnDescribe(int, int, CRTSPPdu* p) override { return record("DESCRIBE", p); }
    int OnPlay(int, int, CRTSPPdu* p) override { return record("PLAY", p); }
    int OnPause(int, int, CRTSPPdu* p) override { return record("PAUSE", p); }
    int OnRecord(int, int, CRTSPPdu* p) override { return record("RECORD", p); }
    int OnGetParameter(int, int, CRTSPPdu* p) override { return record("GET_PARAMETER", p); }
    int OnSetParameter(int, int, CRTSPPdu* p) override { return record("SET_PARAMETER", p); }
    int OnResponse(int, int, CRTSPPdu* p) override { return record("response", p); }
};

struct Sink : ITPListener {
    std::vector<std::string> frames;
    int OnData(int, int, const char* d, int n) override
    {
        frames.emplace_back(d, static_cast<size_t>(n));
        return 0;
    }
    int OnClose(int, int) override { return 0; }
    int onConnect(int, int, const char*, int) override { return 0; }
    int OnSendDone(int, int, int, int) override { return 0; }
    int OnQueueSize(int, int, int, int) override { return 0; }
    int OnTimer(int, int) override { return 0; }
};

// Counts its own releases; never destroyed by them (lives on the test's stack).
struct Holder : AX_IAddRefAble {
    int released = 0;
    int32_t release() override
    {
        ++released;
        return 1;
    }
};

const std::string kOk1 = "RTSP/1.0 200 OK\r\nCSeq: 11\r\nSession: 12345678\r\n\r\n";
const std::string kOk2 = "RTSP/1.0 200 OK\r\nCSeq: 12\r\n\r\n";

int feed(CRTSPClient& c, const std::string& s)
{
    return c.OnData(0, 7, s.data(), static_cast<int>(s.size()));
}

std::string frame(int channel, const std::string& payload)
{
    std::string f = "$";
    f += static_cast<char>(channel);
    f += static_cast<char>(payload.size() >> 8);
    f += static_cast<char>(payload.size() & 0xFF);
    return f + payload;
}

TEST(RtspClient, ResponsesAreCutFromAnyArrival)
{
    const std::string both = kOk1 + kOk2;
    // Every split point of two responses gives the two answers, in order, once.
    for (size_t cut = 0; cut <= both.size(); ++cut) {
        Recorder r;
        CRTSPClient c(&r);
        feed(c, both.substr(0, cut));
        feed(c, both.substr(cut));
        ASSERT_EQ(r.calls, (std::vector<std::string>{"response", "response"})) << "cut " << cut;
        EXPECT_EQ(r.cseqs, (std::vector<std::string>{"11", "12"})) << "cut " << cut;
        EXPECT_EQ(c.Buffer().Available(), 0);
    }
}

TEST(RtspClient, ServerRequestsGoToTheirMethod)
{
    struct Case {
        std::string text;
        const char* call;
    } cases[] = {
        {"OPTIONS * RTSP/1.0\r\nCSeq: 1\r\n\r\n", "OPTIONS"},
        {"SET_PARAMETER rtsp://h/a RTSP/1.0\r\nCSeq: 2\r\n\r\n", "SET_PARAMETER"},
        {"GET_PARAMETER rtsp://h/a RTSP/1.0\r\nCSeq: 3\r\n\r\n", "GET_PARAMETER"},
        {"REDIRECT rtsp://h/a RTSP/1.0\r\nCSeq: 4\r\n\r\n", "response"},
        {"TEARDOWN rtsp://h/a RTSP/1.0\r\nCSeq: 5\r\n\r\n", "TEARDOWN"},
    };
    for (const Case& k : cases) {
        Recorder r;
        CRTSPClient c(&r);
        feed(c, k.text);
        EXPECT_EQ(r.calls, std::vector<std::string>{k.call}) << k.text;
    }
}

TEST(RtspClient, InterleavedFramesByChannel)
{
    Recorder r;
    Sink sink;
    CRTSPStdClient c(&r);
    c.SetInterleavedSink(&sink);
    std::string payload(1400, '\0');
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>(i * 7);
    const std::string f0 = frame(0, payload);
    // Split over two arrivals: delivered once, whole, after the second.
    feed(c, f0.substr(0, 700));
    EXPECT_TRUE(sink.frames.empty());
    feed(c, f0.substr(700));
    ASSERT_EQ(sink.frames.size(), 1u);
    EXPECT_EQ(sink.frames[0], payload);
    // Channel 1 (RTCP) is consumed and not delivered; a response behind it still arrives.
    feed(c, frame(1, "rtcp") + kOk2);
    EXPECT_EQ(sink.frames.size(), 1u);
    EXPECT_EQ(r.calls, std::vector<std::string>{"response"});
    // A response followed by frames in one arrival: the frames are delivered too.
    feed(c, kOk1 + frame(0, "ab") + frame(0, "cd"));
    EXPECT_EQ(r.calls.size(), 2u);
    ASSERT_EQ(sink.frames.size(), 3u);
    EXPECT_EQ(sink.frames[2], "cd");
    EXPECT_EQ(c.Buffer().Available(), 0);
    // Without a sink channel 0 is dropped.
    EXPECT_EQ(c.TakeInterleavedSink(), &sink);
    feed(c, frame(0, "lost"));
    EXPECT_EQ(sink.frames.size(), 3u);
}

TEST(RtspClient, InterleavedFramesOfAnySizeArriveWholeAtAnyCut)
{
    // Frames larger and smaller than the buffer's first room, an RTCP frame and
    // answers between them, fed in arrivals of many sizes: every channel-0
    // frame reaches the sink whole and in order, every answer is taken.
    std::vector<std::string> payloads;
    for (int size : {1400, 0, 65535, 3, CRTSPBuffer::kFirstRoom, 20000, 1})
        payloads.push_back(std::string(size_t(size), '\0'));
    for (size_t f = 0; f < payloads.size(); ++f)
        for (size_t i = 0; i < payloads[f].size(); ++i)
            payloads[f][i] = static_cast<char>(i * 13 + f);
    std::string stream;
    for (size_t f = 0; f < payloads.size(); ++f) {
        stream += frame(0, payloads[f]);
        if (f == 2)
            stream += kOk1 + frame(1, "rtcp");
        if (f == 4)
            stream += kOk2;
    }
    for (size_t chunk : {size_t(1), size_t(3), size_t(1000), size_t(4099), size_t(65539), stream.size()}) {
        Recorder r;
        Sink sink;
        CRTSPStdClient c(&r);
        c.SetInterleavedSink(&sink);
        for (size_t at = 0; at < stream.size(); at += chunk)
            ASSERT_EQ(0, feed(c, stream.substr(at, chunk))) << chunk;
        EXPECT_EQ(sink.frames, payloads) << chunk;
        EXPECT_EQ(r.cseqs, (std::vector<std::string>{"11", "12"})) << chunk;
        EXPECT_EQ(c.Buffer().Available(), 0) << chunk;
    }
}

TEST(RtspClient, ReceiveBufferLimits)
{
    std::string big(400000, 'x');
    {
        CRTSPBuffer b;
        ASSERT_EQ(b.Append(200000, big.data()), 0);
        EXPECT_EQ(b.Append(400000, big.data()), -1); // 600000 unread: everything goes
        EXPECT_EQ(b.Available(), 0);
    }
    {
        CRTSPBuffer b;
        ASSERT_EQ(b.Append(200000, big.data()), 0);
        ASSERT_EQ(b.Consume(150000), 0);
        EXPECT_EQ(b.Append(400000, big.data()), 0); // compacted
        EXPECT_EQ(b.ReadPosition(), 0);
        EXPECT_EQ(b.Available(), 450000);
    }
    {
        // A stream read as it comes: the buffer's front is used over and over,
        // with a part-read frame moved there, and never more than it holds.
        CRTSPBuffer b;
        const std::string chunk(1460, 'y');
        int highest = 0;
        for (int i = 0; i < 3000; ++i) {
            ASSERT_EQ(b.Append(int(chunk.size()), chunk.data()), 0);
            ASSERT_EQ(b.Consume(b.Available() - (i % 3 == 0 ? 100 : 0)), 0);
            highest = std::max(highest, b.WritePosition());
        }
        EXPECT_LE(highest, CRTSPBuffer::kCompactAfter + 2 * int(chunk.size()));
        EXPECT_EQ(std::string(b.ReadPointer(), size_t(b.Available())), std::string(size_t(b.Available()), 'y'));
    }
    {
        // Bytes beyond the first room, appended in steps and at once, are
        // all kept, in order, with the unread part read where it was.
        std::string text;
        for (int i = 0; i < 300000; ++i)
            text += static_cast<char>('a' + i % 23);
        CRTSPBuffer b;
        ASSERT_EQ(b.Append(10, text.data()), 0);
        ASSERT_EQ(b.Consume(4), 0);
        ASSERT_EQ(b.Append(CRTSPBuffer::kFirstRoom, text.data() + 10), 0);
        ASSERT_EQ(b.Append(int(text.size()) - 10 - CRTSPBuffer::kFirstRoom, text.data() + 10 + CRTSPBuffer::kFirstRoom),
                  0);
        EXPECT_GT(b.Capacity(), CRTSPBuffer::kFirstRoom);
        EXPECT_LE(b.Capacity(), CRTSPBuffer::kSize);
        EXPECT_EQ(std::string(b.ReadPointer()), text.substr(4));
    }
    CRTSPBuffer b;
    EXPECT_EQ(b.Consume(-1), -1);
    EXPECT_EQ(b.Consume(1), -1); // nothing unread
}

TEST(RtspClient, SendDoneReleasesOlderPendingEntries)
{
    std::vector<Holder> holders(1500); // outlive the client, which releases what it still holds
    Recorder r;
    CRTSPStdClient c(&r);
    // Queued on a closed connection: each send gets an id 1, 2, ...; ids stand for themselves.
    const char byte = 'x';
    for (Holder& h : holders)
        ASSERT_GT(c.SendData(0, &byte, 1, &h), 0);
    EXPECT_EQ(c.SendData(0, &byte, 1, nullptr), -1);
    EXPECT_EQ(c.SendRequest(0, nullptr), -1);
    c.OnSendDone(0, 0, 1500, 5); // partial: nothing changes
    EXPECT_EQ(c.PendingCount(), 1500);
    c.OnSendDone(0, 0, 1500, 0);
    EXPECT_EQ(c.PendingCount(), 499);
    EXPECT_EQ(holders[498].released, 0);  // id 499 stays
    EXPECT_EQ(holders[499].released, 1);  // id 500 goes
    EXPECT_EQ(holders[1499].released, 1); // the completed one
}

TEST(RtspClient, BytesOutsideAMessageArePassedOverAndDecodingGoesOn)
{
    // Garbage before, between and after answers, in one arrival and cut at
    // every point: the answers behind it are all taken, in order.
    const std::string stream = "garbage that is no start line\r\n\r\n" + kOk1 + "\r\n\x01\x02junk" + kOk2 + "trailing";
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        Recorder r;
        CRTSPClient c(&r);
        EXPECT_EQ(0, feed(c, stream.substr(0, cut)));
        EXPECT_EQ(0, feed(c, stream.substr(cut)));
        ASSERT_EQ(r.calls, (std::vector<std::string>{"response", "response"})) << "cut " << cut;
        EXPECT_EQ(r.cseqs, (std::vector<std::string>{"11", "12"})) << "cut " << cut;
        EXPECT_GT(c.SkippedBytes(), 0);
    }
    // A beginning that may still become a message waits for the rest.
    Recorder r;
    CRTSPClient c(&r);
    EXPECT_EQ(0, feed(c, "xxRTS"));
    EXPECT_EQ(c.Buffer().Available(), 3);
    EXPECT_EQ(0, feed(c, kOk1.substr(3)));
    EXPECT_EQ(r.calls, std::vector<std::string>{"response"});
    // The plain client takes no '$' frames: one is passed over like other bytes.
    EXPECT_EQ(0, feed(c, frame(0, "abc") + kOk2));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"response", "response"}));
}

TEST(RtspClient, LongHeadersAreCutAndOversizeBodiesPassedOver)
{
    // A server header longer than the codec takes is cut, never overrun, and
    // the answer is handed on: a client waiting for it does not stall.
    Recorder r;
    CRTSPClient c(&r);
    const std::string longSession(5000, 'S');
    EXPECT_EQ(0, feed(c, "RTSP/1.0 200 OK\r\nCSeq: 1\r\nSession: " + longSession + "\r\n\r\n"));
    EXPECT_EQ(r.cseqs, std::vector<std::string>{"1"});
    // So is a body larger than the codec keeps, by its Content-Length.
    const std::string body(9000, 'v');
    EXPECT_EQ(0, feed(c, "RTSP/1.0 200 OK\r\nCSeq: 2\r\ncontent-length: 9000\r\n\r\n" + body.substr(0, 4000)));
    EXPECT_EQ(0, feed(c, body.substr(4000) + kOk2));
    EXPECT_EQ(r.cseqs, (std::vector<std::string>{"1", "12"}));
    EXPECT_EQ(c.Buffer().Available(), 0);
}

TEST(RtspClient, ContentLengthLaidOutOddlyWaitsForTheWholeBody)
{
    // However the value is laid out, the length decoding reads is the one
    // waited for: the answer whose body is not all here waits for it, at every
    // split point (a bare LF does not end a header line, only CR does).
    for (const char* value : {"Content-Length:\n 4", "Content-Length: \n4", "content-length :\t4 "}) {
        const std::string answer = "RTSP/1.0 200 OK\r\nCSeq: 5\r\n" + std::string(value) + "\r\n\r\nabcd" + kOk2;
        for (size_t cut = 0; cut <= answer.size(); ++cut) {
            Recorder r;
            CRTSPClient c(&r);
            feed(c, answer.substr(0, cut));
            feed(c, answer.substr(cut));
            ASSERT_EQ(r.cseqs, (std::vector<std::string>{"5", "12"})) << value << " cut " << cut;
            EXPECT_EQ(c.SkippedBytes(), 0) << value << " cut " << cut;
        }
    }
}

TEST(RtspClient, InterleavedFramesFollowGarbage)
{
    Recorder r;
    CRTSPStdClient c(&r);
    Sink sink;
    c.SetInterleavedSink(&sink);
    EXPECT_EQ(0, feed(c, "\r\nnoise" + frame(0, "rtp-1") + "more noise" + kOk1 + frame(0, "rtp-2")));
    EXPECT_EQ(sink.frames, (std::vector<std::string>{"rtp-1", "rtp-2"}));
    EXPECT_EQ(r.cseqs, std::vector<std::string>{"11"});
}

} // namespace
