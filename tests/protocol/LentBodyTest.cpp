// Received bodies left in the receive buffer: every way of reading, writing,
// encoding or keeping a message gives the body that was received, whatever
// becomes of the received bytes afterwards.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "protocol/CFLMessage.h"
#include "protocol/CFLStreamAssembler.h"
#include "protocol/CFLStreamOwner.h"
#include "protocol/HTTPCommon.h"

namespace {

// A response of "SendResource" (raw body) written out by hand.
std::string answer(uint32_t sequence, const std::string& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nContent-Type: application/octet-stream\r\n"
           "CFL_Asynch:operation=SendResource&session=9&sequence=" +
           std::to_string(sequence) + "&unit=UnKnown&id=0\r\n\r\n" + body;
}

std::string bodyOf(uint32_t sequence)
{
    return "body-" + std::to_string(sequence) + std::string(sequence % 7 * 40, static_cast<char>('a' + sequence % 26));
}

// Keeps every message it is given and runs a check inside the callback.
struct Keeper : CFLStreamOwner {
    std::vector<CFLMessage*> kept;
    std::function<void(CFLMessage*)> during;
    ~Keeper() override
    {
        for (CFLMessage* m : kept)
            m->release();
    }
    int onMessage(intptr_t, intptr_t, CFLMessage* m) override
    {
        if (during)
            during(m);
        m->addRef();
        kept.push_back(m);
        return 0;
    }
    int onLargeMessage(intptr_t, intptr_t, CFLMessage* m, const char*) override { return onMessage(0, 0, m); }
    int onError(intptr_t, intptr_t, int) override { return 0; }
};

std::string bodyText(const CFLMessage* m)
{
    int n = 0;
    const char* b = m->http().body(n);
    return std::string(b, static_cast<size_t>(n));
}

// Feeds the bytes in pieces of the given size from a buffer that is wiped
// and freed after each piece, as a network read buffer is reused.
void feed(CFLStreamAssembler& a, const std::string& bytes, size_t piece)
{
    for (size_t at = 0; at < bytes.size(); at += piece) {
        size_t n = bytes.size() - at < piece ? bytes.size() - at : piece;
        std::vector<char> buffer(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + n));
        a.onData(buffer.data(), static_cast<int>(n));
        std::fill(buffer.begin(), buffer.end(), '#');
    }
}

} // namespace

TEST(LentBody, KeptMessagesKeepTheirBodiesAfterTheReceiveBufferIsReused)
{
    std::string bytes;
    for (uint32_t s = 1; s <= 40; ++s)
        bytes += answer(s, bodyOf(s));
    // Whole in one piece, cut through messages (bodies then come from the
    // assembler's own buffer) and byte by byte.
    for (size_t piece : {bytes.size(), size_t(97), size_t(1)}) {
        SCOPED_TRACE(piece);
        Keeper k;
        CFLStreamAssembler a(&k);
        feed(a, bytes, piece);
        ASSERT_EQ(k.kept.size(), 40u);
        for (uint32_t s = 1; s <= 40; ++s) {
            CFLMessage* m = k.kept[s - 1];
            EXPECT_EQ(m->sequence(), s);
            EXPECT_EQ(bodyText(m), bodyOf(s));
            EXPECT_EQ(m->http().body()[m->http().bodyLength()], '\0');
        }
    }
}

TEST(LentBody, AKeptLargeMessageKeepsThePartOfItsBodyThatCameWithIt)
{
    std::string large(20000, '\0');
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>('A' + i % 23);
    const std::string bytes = answer(1, "small") + answer(2, large) + answer(3, "after");
    for (size_t piece : {bytes.size(), size_t(4096), size_t(333)}) {
        SCOPED_TRACE(piece);
        Keeper k;
        {
            CFLStreamAssembler a(&k);
            feed(a, bytes, piece);
        }
        ASSERT_EQ(k.kept.size(), 3u);
        const HTTPCommon& h = k.kept[1]->http();
        EXPECT_EQ(h.contentLength(), 20000);
        EXPECT_LE(h.bodyLength(), +HTTPCommon::kBodySize);
        EXPECT_EQ(bodyText(k.kept[1]), large.substr(0, static_cast<size_t>(h.bodyLength())));
        EXPECT_EQ(bodyText(k.kept[2]), "after");
    }
}

TEST(LentBody, AnAssemblerDroppedWhileALargeBodyIsComingLeavesNothingBehind)
{
    const std::string bytes = answer(1, std::string(30000, 'x'));
    Keeper k;
    for (int how = 0; how < 3; ++how) {
        auto* a = new CFLStreamAssembler(&k);
        feed(*a, bytes.substr(0, 12000), 5000);
        EXPECT_TRUE(a->collecting());
        if (how == 0)
            a->clear();
        else if (how == 1)
            a->reset();
        delete a;
    }
    EXPECT_TRUE(k.kept.empty());
}

TEST(LentBody, ReadWriteAndEncodeInTheCallbackSeeTheReceivedBody)
{
    const std::string first = answer(1, "first body");
    const std::string bytes = first + answer(2, "second");
    struct Case {
        const char* name;
        std::function<void(CFLMessage*, std::string&)> use; // records what it saw
    } cases[] = {
        {"body ends at its length",
         [](CFLMessage* m, std::string& seen) {
             seen = m->http().body(); // as a C string: not running on into the next message
         }},
        {"body with length", [](CFLMessage* m, std::string& seen) { seen = bodyText(m); }},
        {"write into the body",
         [](CFLMessage* m, std::string& seen) {
             m->http().bodyBuffer()[0] = 'F';
             seen = m->http().body();
         }},
        {"append to the body",
         [](CFLMessage* m, std::string& seen) {
             m->http().appendBody("!", 1);
             seen = bodyText(m);
         }},
        {"shorten the body",
         [](CFLMessage* m, std::string& seen) {
             m->http().setBodyLength(3);
             seen = m->http().body();
         }},
        {"encode again",
         [](CFLMessage* m, std::string& seen) {
             ASSERT_EQ(m->encode(), 0);
             std::string out(m->http().output(), static_cast<size_t>(m->http().outputLength()));
             seen = out.substr(out.find("\r\n\r\n") + 4);
         }},
    };
    const char* expectFirst[] = {"first body", "first body", "First body", "first body!", "fir", "first body"};
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        SCOPED_TRACE(cases[i].name);
        std::vector<std::string> seen;
        Keeper k;
        k.during = [&](CFLMessage* m) {
            seen.emplace_back();
            cases[i].use(m, seen.back());
        };
        std::string piece = bytes;
        CFLStreamAssembler a(&k);
        a.onData(piece.data(), static_cast<int>(piece.size()));
        EXPECT_EQ(piece, bytes); // the received bytes are never written
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0], expectFirst[i]);
        std::fill(piece.begin(), piece.end(), '#');
        EXPECT_EQ(std::string(k.kept[0]->http().body()), expectFirst[i]);
    }
}

TEST(LentBody, MessagesDecodedOutsideTheAssemblerOwnTheirBodies)
{
    std::string text = answer(3, "owned");
    int consumed = 0;
    CFLMessage* m = CFLMessage::createFromBuffer(text.data(), static_cast<int>(text.size()), consumed);
    ASSERT_NE(m, nullptr);
    m->addRef();
    std::fill(text.begin(), text.end(), '#');
    EXPECT_EQ(bodyText(m), "owned");
    m->release();

    // Lending covers only a decode of the very bytes lent.
    std::string lent = answer(4, "lent");
    std::string other = answer(5, "other");
    m = CFLMessage::createFromBuffer(other.data(), static_cast<int>(other.size()), consumed);
    ASSERT_NE(m, nullptr);
    m->addRef();
    m->http().lendBody(lent.data());
    ASSERT_GT(m->decode(other.data(), static_cast<int>(other.size())), 0);
    std::fill(other.begin(), other.end(), '#');
    EXPECT_EQ(bodyText(m), "other");
    m->release();
}

TEST(LentBody, MessagesHandedToAnotherThreadInTheCallbackAreReadThereWhileReceivingGoesOn)
{
    const uint32_t count = 300;
    std::string bytes;
    for (uint32_t s = 1; s <= count; ++s)
        bytes += answer(s, bodyOf(s));
    std::mutex lock;
    std::condition_variable ready;
    std::deque<CFLMessage*> queue;
    std::vector<std::string> read;
    std::thread reader([&] {
        for (;;) {
            std::unique_lock<std::mutex> l(lock);
            ready.wait(l, [&] { return !queue.empty(); });
            CFLMessage* m = queue.front();
            queue.pop_front();
            l.unlock();
            if (!m)
                return;
            read.push_back(bodyText(m));
            m->release();
        }
    });
    struct Handoff : CFLStreamOwner {
        std::function<void(CFLMessage*)> post;
        int onMessage(intptr_t, intptr_t, CFLMessage* m) override
        {
            m->addRef();
            post(m);
            return 0;
        }
        int onLargeMessage(intptr_t, intptr_t, CFLMessage*, const char*) override { return 0; }
        int onError(intptr_t, intptr_t, int) override { return 0; }
    } owner;
    owner.post = [&](CFLMessage* m) {
        std::lock_guard<std::mutex> l(lock);
        queue.push_back(m);
        ready.notify_one();
    };
    {
        CFLStreamAssembler a(&owner);
        feed(a, bytes, 1500);
    }
    owner.post(nullptr);
    reader.join();
    ASSERT_EQ(read.size(), count);
    for (uint32_t s = 1; s <= count; ++s)
        EXPECT_EQ(read[s - 1], bodyOf(s));
}
