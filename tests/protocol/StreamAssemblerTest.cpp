// Receive assembler: framing over arbitrary piece boundaries, large bodies,
// error reports, buffer management and reset for a new connection.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "protocol/CFLGenericRequest.h"
#include "protocol/CFLGenericResponse.h"
#include "protocol/CFLStreamAssembler.h"
#include "protocol/CFLStreamOwner.h"

namespace {

struct Event {
    char kind; // 'm' message, 'L' large message, 'e' error
    uint32_t operation;
    uint32_t sequence;
    std::string body;
    int code;
    bool operator==(const Event& o) const
    {
        return kind == o.kind && operation == o.operation && sequence == o.sequence && body == o.body && code == o.code;
    }
};

std::ostream& operator<<(std::ostream& os, const Event& e)
{
    return os << e.kind << " op=" << e.operation << " seq=" << e.sequence << " body=" << e.body.size()
              << " code=" << e.code;
}

struct Recorder : CFLStreamOwner {
    std::vector<Event> events;
    int onMessage(intptr_t, intptr_t, CFLMessage* m) override
    {
        const HTTPCommon& h = m->http();
        events.push_back(
            {'m', m->operation(), m->sequence(), std::string(h.body(), static_cast<size_t>(h.bodyLength())), 0});
        return 0;
    }
    int onLargeMessage(intptr_t, intptr_t, CFLMessage* m, const char* body) override
    {
        size_t n = static_cast<size_t>(m->contentLength());
        EXPECT_EQ(body[n], '\0');
        events.push_back({'L', m->operation(), m->sequence(), std::string(body, n), 0});
        return 0;
    }
    int onError(intptr_t, intptr_t, int code) override
    {
        events.push_back({'e', 0, 0, std::string(), code});
        return 0;
    }
    std::vector<Event> messages() const
    {
        std::vector<Event> out;
        for (const Event& e : events)
            if (e.kind != 'e')
                out.push_back(e);
        return out;
    }
    std::vector<int> errors() const
    {
        std::vector<int> out;
        for (const Event& e : events)
            if (e.kind == 'e')
                out.push_back(e.code);
        return out;
    }
};

std::string body(size_t n, uint32_t seed)
{
    std::string b(n, '\0');
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<char>((i * 131 + seed * 7) & 0xFF); // any byte, NUL and '&' included
    return b;
}

// Wire bytes of a request (or response) of an operation with a body of any size.
std::string wire(uint32_t op, uint32_t seq, const std::string& b, bool response = false)
{
    HTTPCommon* h;
    CFLMessage* m;
    if (response) {
        auto* r = new CFLGenericResponse(op);
        h = r;
        m = r;
    } else {
        auto* r = new CFLGenericRequest(op);
        r->setServer("127.0.0.1", 9000);
        h = r;
        m = r;
    }
    m->addRef();
    m->setSequence(seq);
    h->setContentTypeCode(HTTP_CT_OCTET_STREAM);
    h->setContentLength(static_cast<int>(b.size()));
    if (b.size() < 8192)
        h->setBody(b.data(), static_cast<int>(b.size()));
    EXPECT_EQ(m->encode(), 0);
    std::string w;
    if (b.size() < 8192)
        w.assign(h->output(), static_cast<size_t>(h->outputLength()));
    else
        w = std::string(h->output()) + b;
    m->release();
    return w;
}

struct Stream {
    std::string bytes;
    std::vector<Event> expect;
    std::vector<size_t> starts; // where each message begins
    void add(uint32_t op, uint32_t seq, size_t n, bool response = false)
    {
        std::string b = body(n, seq);
        starts.push_back(bytes.size());
        bytes += wire(op, seq, b, response);
        expect.push_back({n >= 8192 ? 'L' : 'm', op, seq, b, 0});
    }
};

Stream mixedStream()
{
    Stream s;
    // Operations whose classes take any body.
    s.add(309, 1, 10);
    s.add(309, 2, 0, true);
    s.add(317, 3, 8191);
    s.add(313, 4, 9000);
    s.add(316, 5, 300, true);
    s.add(317, 6, 8192, true);
    s.add(319, 7, 1);
    return s;
}

struct FakeClock {
    uint32_t t = 1000000;
    CFLStreamAssembler::Clock fn()
    {
        return [this] { return t; };
    }
};

} // namespace

TEST(StreamAssembler, SameMessagesWhateverThePieces)
{
    Stream s = mixedStream();
    {
        Recorder rec;
        CFLStreamAssembler a(&rec);
        a.onData(s.bytes.data(), static_cast<int>(s.bytes.size()));
        EXPECT_EQ(rec.messages(), s.expect);
        EXPECT_TRUE(rec.errors().empty());
        EXPECT_EQ(a.buffered(), 0);
    }
    {
        Recorder rec;
        CFLStreamAssembler a(&rec);
        for (char c : s.bytes)
            a.onData(&c, 1);
        EXPECT_EQ(rec.messages(), s.expect);
    }
    for (size_t k = 1; k < s.bytes.size(); ++k) {
        Recorder rec;
        CFLStreamAssembler a(&rec);
        a.onData(s.bytes.data(), static_cast<int>(k));
        a.onData(s.bytes.data() + k, static_cast<int>(s.bytes.size() - k));
        ASSERT_EQ(rec.messages(), s.expect) << "split at " << k;
        ASSERT_EQ(a.buffered(), 0);
        ASSERT_FALSE(a.collecting());
    }
}

TEST(StreamAssembler, OnePieceBeyondTheLargestStreamBuffer)
{
    Stream s;
    for (uint32_t i = 0; i < 400; ++i)
        s.add(319, i, 500);
    ASSERT_GT(s.bytes.size(), 147456u);
    Recorder rec;
    CFLStreamAssembler a(&rec);
    a.onData(s.bytes.data(), static_cast<int>(s.bytes.size()));
    EXPECT_EQ(rec.messages(), s.expect);
}

TEST(StreamAssembler, WaitReportsOfIncompleteMessages)
{
    std::string m1 = wire(319, 1, "a"), m2 = wire(319, 2, "b"), m3 = wire(319, 3, "0123456789");
    size_t headerOf3 = m3.find("\r\n\r\n") + 4;
    {
        Recorder rec;
        CFLStreamAssembler a(&rec);
        std::string p = m1 + m2 + m3.substr(0, 20);
        a.onData(p.data(), static_cast<int>(p.size()));
        EXPECT_EQ(rec.messages().size(), 2u);
        EXPECT_EQ(rec.errors(), std::vector<int>{1});
        EXPECT_EQ(a.buffered(), 20);
        std::string rest = m3.substr(20);
        a.onData(rest.data(), static_cast<int>(rest.size()));
        EXPECT_EQ(rec.messages().size(), 3u);
        EXPECT_EQ(rec.errors(), std::vector<int>{1});
    }
    {
        Recorder rec;
        CFLStreamAssembler a(&rec);
        std::string p = m1 + m2 + m3.substr(0, headerOf3 + 3);
        a.onData(p.data(), static_cast<int>(p.size()));
        EXPECT_EQ(rec.errors(), std::vector<int>{3});
    }
    {
        Recorder rec;
        CFLStreamAssembler a(&rec);
        a.onData(m1.data(), 1);
        EXPECT_EQ(rec.errors(), std::vector<int>{3});
        a.onData(m1.data() + 1, static_cast<int>(m1.size() - 1));
        EXPECT_EQ(rec.messages().size(), 1u);
    }
}

TEST(StreamAssembler, LargeMessageInFivePiecesThenNextInSamePiece)
{
    std::string b = body(20000, 9);
    std::string w = wire(317, 11, b) + wire(319, 12, "x");
    size_t largeEnd = w.size() - wire(319, 12, "x").size();
    Recorder rec;
    CFLStreamAssembler a(&rec);
    size_t step = largeEnd / 5;
    size_t at = 0;
    for (int i = 0; i < 4; ++i, at += step)
        a.onData(w.data() + at, static_cast<int>(step));
    EXPECT_TRUE(rec.messages().empty());
    EXPECT_TRUE(a.collecting());
    a.onData(w.data() + at, static_cast<int>(w.size() - at));
    std::vector<Event> expect = {{'L', 317, 11, b, 0}, {'m', 319, 12, "x", 0}};
    EXPECT_EQ(rec.messages(), expect);
}

TEST(StreamAssembler, LargeCapacityGrowsWithTheLargestBodyAndIsReused)
{
    std::string big = body(0x200000 + 10, 1);
    std::string w = wire(317, 1, big) + wire(317, 2, body(100000, 2));
    Recorder rec;
    CFLStreamAssembler a(&rec);
    a.onData(w.data(), static_cast<int>(w.size()));
    EXPECT_EQ(a.largeCapacity(), 0x200000 + 10);
    ASSERT_EQ(rec.messages().size(), 2u);
    EXPECT_EQ(rec.messages()[0].body, big);
    EXPECT_EQ(rec.messages()[1].body.size(), 100000u);
}

TEST(StreamAssembler, GarbageOverflowsAt128KiB)
{
    Recorder rec;
    CFLStreamAssembler a(&rec);
    std::string garbage(4096, 'g');
    for (int i = 0; i < 31; ++i)
        a.onData(garbage.data(), 4096);
    EXPECT_EQ(rec.errors(), std::vector<int>(31, 3));
    EXPECT_EQ(a.buffered(), 126976);
    a.onData(garbage.data(), 4096);
    std::vector<int> expect(31, 3);
    expect.push_back(2);
    expect.push_back(3);
    EXPECT_EQ(rec.errors(), expect);
    EXPECT_EQ(a.buffered(), 4096);
}

TEST(StreamAssembler, LargeBodyIsFreedAfterElevenSmallOrAfterAMinute)
{
    FakeClock clock;
    Recorder rec;
    CFLStreamAssembler a(&rec, clock.fn());
    std::string large = wire(317, 1, body(9000, 1));
    std::string small = wire(319, 2, "s");
    a.onData(large.data(), static_cast<int>(large.size()));
    EXPECT_TRUE(a.hasLargeBody());
    for (int i = 0; i < 10; ++i)
        a.onData(small.data(), static_cast<int>(small.size()));
    EXPECT_TRUE(a.hasLargeBody());
    a.onData(small.data(), static_cast<int>(small.size()));
    EXPECT_FALSE(a.hasLargeBody());

    a.onData(large.data(), static_cast<int>(large.size()));
    EXPECT_TRUE(a.hasLargeBody());
    clock.t += 60000;
    a.onData(small.data(), static_cast<int>(small.size()));
    EXPECT_TRUE(a.hasLargeBody());
    clock.t += 1;
    a.onData(small.data(), static_cast<int>(small.size()));
    EXPECT_FALSE(a.hasLargeBody());
}

TEST(StreamAssembler, StreamBufferGrowsAndShrinksInSteps)
{
    FakeClock clock;
    Recorder rec;
    CFLStreamAssembler a(&rec, clock.fn());
    EXPECT_EQ(CFLStreamAssembler::capacityFor(0), 0x4000);
    EXPECT_EQ(CFLStreamAssembler::capacityFor(0x4000), 0x8000);
    EXPECT_EQ(CFLStreamAssembler::capacityFor(0x20000), 0x24000);
    EXPECT_EQ(CFLStreamAssembler::capacityFor(0x30000), 0x24000);

    std::string garbage(70000, 'g');
    a.onData(garbage.data(), 60000);
    EXPECT_EQ(a.streamCapacity(), 0x10000);
    a.reset();
    // Messages that arrive in two pieces pass through the stream buffer.
    std::string small = wire(319, 2, "s");
    auto feedSplit = [&] {
        a.onData(small.data(), 10);
        a.onData(small.data() + 10, static_cast<int>(small.size() - 10));
    };
    for (int i = 0; i < 5; ++i)
        feedSplit();
    EXPECT_EQ(a.streamCapacity(), 0x10000);
    feedSplit(); // the eleventh reservation below half shrinks it
    EXPECT_EQ(a.streamCapacity(), 0x4000);
}

TEST(StreamAssembler, BadInputIsReportedAndTheNextConnectionReadsCorrectly)
{
    std::string next = wire(309, 1, "after") + wire(316, 2, body(9000, 3), true);
    std::vector<Event> expectNext = {{'m', 309, 1, "after", 0}, {'L', 316, 2, body(9000, 3), 0}};

    struct Case {
        const char* what;
        std::string bytes;
        int error;
    } cases[] = {
        {"garbage", std::string(5000, '\x01') + "\r\n\r\n", 3},
        {"truncated large", wire(317, 9, body(30000, 1)).substr(0, 12000), -1},
        {"truncated header", wire(309, 9, "abc").substr(0, 30), 3},
        {"oversized length", "POST /x HTTP/1.1\r\nContent-Length: 2000000000\r\n\r\nxx", 5},
        {"bad length", "POST /x HTTP/1.1\r\nContent-Length: 1e9\r\n\r\n", 3},
    };
    for (const Case& c : cases) {
        Recorder rec;
        CFLStreamAssembler a(&rec);
        a.onData(c.bytes.data(), static_cast<int>(c.bytes.size()));
        if (c.error > 0) {
            ASSERT_FALSE(rec.errors().empty()) << c.what;
            EXPECT_EQ(rec.errors().back(), c.error) << c.what;
        }
        EXPECT_TRUE(rec.messages().empty()) << c.what;
        if (c.error == 5) {
            a.onData(next.data(), static_cast<int>(next.size()));
            EXPECT_EQ(rec.errors().back(), 5);
            EXPECT_TRUE(rec.messages().empty());
        }
        a.reset();
        rec.events.clear();
        a.onData(next.data(), static_cast<int>(next.size()));
        EXPECT_EQ(rec.messages(), expectNext) << c.what;
        EXPECT_TRUE(rec.errors().empty()) << c.what;
    }
}

TEST(StreamAssembler, AWholeMessageItsClassCannotReadIsSkipped)
{
    // A "Login" answer must carry the empty XML answer; this one does not. A
    // "NotifyServerInfoChange" answer must arrive whole, which a large one cannot.
    std::string bad = wire(318, 1, "not xml", true);
    std::string badLarge = wire(319, 2, std::string(9000, 'x'), true);
    std::string good = wire(319, 3, "ok");
    std::string stream = bad + good + badLarge + good;
    for (size_t k : {size_t(0), bad.size() / 2, bad.size() + 3, stream.size() - 5}) {
        Recorder rec;
        CFLStreamAssembler a(&rec);
        if (k)
            a.onData(stream.data(), static_cast<int>(k));
        a.onData(stream.data() + k, static_cast<int>(stream.size() - k));
        std::vector<Event> expect = {{'m', 319, 3, "ok", 0}, {'m', 319, 3, "ok", 0}};
        EXPECT_EQ(rec.messages(), expect) << k;
        EXPECT_EQ(a.buffered(), 0);
        EXPECT_FALSE(a.collecting());
    }
}

TEST(StreamAssembler, ReadsOfAnySizeAroundBodiesOf64KiB)
{
    Stream s;
    s.add(309, 1, 10);
    s.add(319, 2, 500);
    s.add(317, 3, 65536);
    s.add(313, 4, 3000);
    s.add(317, 5, 65536 - 1);
    s.add(317, 6, 70000, true);
    s.add(316, 7, 0, true);
    s.add(317, 8, 8192);
    for (size_t i = 9; i < 40; ++i)
        s.add(319, static_cast<uint32_t>(i), i * 37);
    for (size_t piece : {size_t(65536), size_t(65535), size_t(65537), size_t(100000), size_t(4096), size_t(777)}) {
        SCOPED_TRACE(piece);
        Recorder rec;
        CFLStreamAssembler a(&rec);
        for (size_t at = 0; at < s.bytes.size(); at += piece) {
            size_t n = s.bytes.size() - at < piece ? s.bytes.size() - at : piece;
            std::vector<char> read(s.bytes.begin() + static_cast<long>(at),
                                   s.bytes.begin() + static_cast<long>(at + n));
            a.onData(read.data(), static_cast<int>(n));
            std::fill(read.begin(), read.end(), '#');
        }
        EXPECT_EQ(rec.messages(), s.expect);
        for (int code : rec.errors())
            EXPECT_TRUE(code == CFLStreamAssembler::ERR_WAIT_AFTER_MESSAGE ||
                        code == CFLStreamAssembler::ERR_NO_MESSAGE);
        EXPECT_EQ(a.buffered(), 0);
        EXPECT_FALSE(a.collecting());
    }
}

TEST(StreamAssembler, AReadEndingInsideAHeaderLeavesTheMessagesBehindItWhole)
{
    // Reads that end anywhere near the end of the second message's header,
    // the blank line split included; the second read carries a body of
    // exactly 64 KiB or a short one and several messages behind it.
    for (size_t second : {size_t(65536), size_t(200)}) {
        Stream s;
        s.add(309, 1, 10);
        s.add(317, 2, second);
        s.add(319, 3, 1);
        s.add(309, 4, 0, true);
        s.add(319, 5, 4000);
        std::string first = wire(309, 1, body(10, 1));
        size_t headerEnd = s.bytes.find("\r\n\r\n", first.size()) + 4;
        for (size_t cut = headerEnd - 6; cut <= headerEnd + 1; ++cut) {
            SCOPED_TRACE(testing::Message() << second << " cut " << cut);
            Recorder rec;
            CFLStreamAssembler a(&rec);
            a.onData(s.bytes.data(), static_cast<int>(cut));
            size_t reports = rec.errors().size();
            std::string rest = s.bytes.substr(cut);
            a.onData(rest.data(), static_cast<int>(rest.size()));
            EXPECT_EQ(rec.messages(), s.expect);
            EXPECT_EQ(rec.errors().size(), reports);
            EXPECT_EQ(a.buffered(), 0);
            EXPECT_FALSE(a.collecting());
        }
    }
}

namespace {

// Records whether each large body was handed out inside the current read, and
// keeps each large message to read its own body after the read is gone.
struct ReadRecorder : Recorder {
    const char* readBegin = nullptr;
    const char* readEnd = nullptr;
    std::vector<bool> inRead;
    std::vector<CFLMessage*> kept;
    ~ReadRecorder() override
    {
        for (CFLMessage* m : kept)
            m->release();
    }
    int onLargeMessage(intptr_t c, intptr_t t, CFLMessage* m, const char* body) override
    {
        inRead.push_back(body >= readBegin && body < readEnd);
        m->addRef();
        kept.push_back(m);
        return Recorder::onLargeMessage(c, t, m, body);
    }
};

} // namespace

TEST(StreamAssembler, OwnedReadsHandWholeLargeBodiesOutInPlace)
{
    Stream s;
    s.add(309, 1, 10);
    s.add(317, 2, 20000);
    s.add(319, 3, 500);
    s.add(317, 4, 8192, true);
    s.add(317, 5, 65536);
    s.add(316, 6, 0, true);
    s.add(313, 7, 9000);
    s.add(319, 8, 9000, true); // a large answer its class cannot read: skipped
    s.add(317, 9, 70000, true);
    s.add(319, 10, 1);
    std::vector<char> kinds;
    for (const Event& e : s.expect)
        kinds.push_back(e.kind);
    s.expect.erase(s.expect.begin() + 7);
    size_t firstLargeEnd = s.starts[2];
    for (size_t piece :
         {s.bytes.size(), size_t(65536), firstLargeEnd, firstLargeEnd - 1, size_t(100000), size_t(4096)}) {
        SCOPED_TRACE(piece);
        Recorder plain;
        CFLStreamAssembler reference(&plain);
        ReadRecorder rec;
        CFLStreamAssembler a(&rec);
        std::vector<bool> expectInRead;
        for (size_t at = 0; at < s.bytes.size(); at += piece) {
            size_t n = s.bytes.size() - at < piece ? s.bytes.size() - at : piece;
            std::string bytes = s.bytes.substr(at, n);
            reference.onData(bytes.data(), static_cast<int>(n));
            std::vector<char> read(bytes.begin(), bytes.end());
            read.push_back('#'); // the writable byte behind the read
            rec.readBegin = read.data();
            rec.readEnd = read.data() + n;
            a.onOwnedData(read.data(), static_cast<int>(n));
            EXPECT_EQ(std::string(read.data(), n), bytes);
            EXPECT_EQ(read[n], '#');
            std::fill(read.begin(), read.end(), '#');
        }
        // Whole in one read: in place; a large body split across reads is collected.
        for (size_t i = 0; i < s.starts.size(); ++i) {
            size_t end = i + 1 < s.starts.size() ? s.starts[i + 1] : s.bytes.size();
            if (kinds[i] == 'L' && i != 7)
                expectInRead.push_back(s.starts[i] / piece == (end - 1) / piece);
        }
        EXPECT_EQ(rec.messages(), s.expect);
        EXPECT_EQ(rec.events, plain.events);
        EXPECT_EQ(rec.inRead, expectInRead);
        // A kept message holds the body bytes its decode took: the first
        // 8192 when the read held them.
        std::vector<std::string> largeBodies;
        for (const Event& e : rec.messages())
            if (e.kind == 'L')
                largeBodies.push_back(e.body);
        ASSERT_EQ(rec.kept.size(), largeBodies.size());
        for (size_t i = 0; i < rec.kept.size(); ++i) {
            int n = 0;
            const char* b = rec.kept[i]->http().body(n);
            EXPECT_EQ(std::string(b, static_cast<size_t>(n)), largeBodies[i].substr(0, static_cast<size_t>(n)));
            if (rec.inRead[i]) {
                EXPECT_EQ(n, 8192);
            }
        }
        EXPECT_EQ(a.buffered(), 0);
        EXPECT_FALSE(a.collecting());
    }
}

TEST(StreamAssembler, BodiesAtTheBodyBufferSizeGiveTheSameResultHoweverTheyArrive)
{
    // "NotifyServerInfoChange" requests hold their key=value body in the
    // message: one of exactly 8192 bytes fits and is delivered as a large
    // message; one byte more cannot be read and is skipped. Either way the
    // message behind it is delivered.
    std::string good = wire(319, 9, "ok");
    for (size_t n : {size_t(8192), size_t(8193), size_t(9000)}) {
        std::string kv = "a=" + std::string(n - 2, 'v');
        std::string first = wire(319, 1, kv);
        std::string stream = first + good;
        std::vector<Event> expect;
        if (n == 8192)
            expect.push_back({'L', 319, 1, kv, 0});
        expect.push_back({'m', 319, 9, "ok", 0});
        size_t headerEnd = first.find("\r\n\r\n") + 4;
        std::vector<size_t> cuts = {0, 1, headerEnd - 2, headerEnd, headerEnd + 1, headerEnd + 100,
                                    first.size() - 1, first.size(), first.size() + 3};
        for (size_t k : cuts) {
            SCOPED_TRACE(testing::Message() << n << " split at " << k);
            Recorder rec;
            CFLStreamAssembler a(&rec);
            if (k)
                a.onData(stream.data(), static_cast<int>(k));
            a.onData(stream.data() + k, static_cast<int>(stream.size() - k));
            EXPECT_EQ(rec.messages(), expect);
            EXPECT_EQ(a.buffered(), 0);
            EXPECT_FALSE(a.collecting());
        }
        SCOPED_TRACE(testing::Message() << n << " a byte at a time");
        Recorder rec;
        CFLStreamAssembler a(&rec);
        for (char c : stream)
            a.onData(&c, 1);
        EXPECT_EQ(rec.messages(), expect);
        EXPECT_EQ(a.buffered(), 0);
        EXPECT_FALSE(a.collecting());
    }
}

// A whole answer its class cannot read is skipped and handed to the owner with
// its sequence, so the session can fail the request that waits for it.
TEST(StreamAssembler, UnreadableAnswerReachesTheOwnerWithItsSequence)
{
    struct Unreadable : Recorder {
        std::vector<uint32_t> sequences;
        int onUnreadable(intptr_t, intptr_t, CFLMessage* m) override
        {
            EXPECT_EQ(CFL_MESSAGE_RESPONSE, m->messageType());
            sequences.push_back(m->sequence());
            return 0;
        }
    };
    Stream s;
    s.add(309, 1, 10, true);
    s.add(319, 8, 9000, true);
    s.add(309, 9, 20, true);
    s.expect.erase(s.expect.begin() + 1);
    for (size_t piece : {s.bytes.size(), size_t(4096), size_t(1)}) {
        SCOPED_TRACE(piece);
        Unreadable rec;
        CFLStreamAssembler a(&rec);
        for (size_t at = 0; at < s.bytes.size(); at += piece)
            a.onData(s.bytes.data() + at, static_cast<int>(std::min(piece, s.bytes.size() - at)));
        EXPECT_EQ(s.expect, rec.messages());
        EXPECT_EQ(std::vector<uint32_t>{8}, rec.sequences);
    }
}
