// The bounded queue in front of each decoder: what is dropped when it is full.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "player/FrameQueue.h"

namespace {

using Lumo::FrameQueue;
using Lumo::MediaFrame;

MediaFrame Frame(char tag, size_t bytes = 10, uint64_t generation = 0)
{
    MediaFrame f;
    f.key = tag >= 'A' && tag <= 'Z';
    f.data.assign(bytes, uint8_t(tag));
    f.generation = generation;
    return f;
}

// Pushes the tags (upper case = key frame), then pops everything.
std::string PushAll(FrameQueue& q, const std::string& tags)
{
    for (char t : tags)
        q.push(Frame(t));
    std::string out;
    MediaFrame f;
    while (q.pop(f, 0))
        out += char(f.data[0]);
    return out;
}

TEST(FrameQueue, DropsWholeGroupsUpToTheNextKeyFrame)
{
    const struct {
        size_t maxFrames;
        const char* pushed;
        const char* kept;
        unsigned long long dropped;
    } cases[] = {
        {8, "AbcBde", "AbcBde", 0}, // room enough
        {4, "AbcBde", "Bde", 3},    // first group goes when the fifth frame comes
        {3, "AbcdBe", "Be", 4},     // one group only: all of it and nothing until B
        {3, "Abcdef", "", 6},       // no later key frame: input skipped from then on
        {3, "AbcdefGh", "Gh", 6},   // skipping ends at the next key frame
        {2, "ABCD", "CD", 2},       // every frame a key frame: oldest go one by one
    };
    for (const auto& c : cases) {
        FrameQueue q("test", c.maxFrames, 1 << 20);
        EXPECT_EQ(PushAll(q, c.pushed), c.kept) << c.pushed << " max " << c.maxFrames;
        EXPECT_EQ(q.dropped(), c.dropped) << c.pushed;
    }
}

TEST(FrameQueue, ByteLimitCountsLikeTheFrameLimit)
{
    FrameQueue q("test", 100, 35);
    q.push(Frame('A'));
    q.push(Frame('b'));
    q.push(Frame('B'));
    EXPECT_EQ(q.bytes(), 30u);
    q.push(Frame('c')); // 40 > 35: the group A b goes
    EXPECT_EQ(q.size(), 2u);
    EXPECT_LE(q.bytes(), 35u);
    EXPECT_EQ(q.dropped(), 2u);
}

TEST(FrameQueue, ClearEndsSkippingAndCloseWakesWaiters)
{
    FrameQueue q("test", 2, 1 << 20);
    PushAll(q, "Abc"); // skipping now
    EXPECT_FALSE(q.push(Frame('d')));
    q.clear();
    EXPECT_TRUE(q.push(Frame('e'))); // a fresh start takes any frame

    FrameQueue full("test", 1, 1 << 20);
    full.push(Frame('A'));
    q.close();
    full.close();
    EXPECT_FALSE(full.pushWait(Frame('B')));
    MediaFrame f;
    EXPECT_FALSE(q.pop(f, 1000));
}

TEST(FrameQueue, ClearKeepingBuffersEmptiesAsClearDoesAndHandsTheBuffersOut)
{
    FrameQueue q("test", 4, 1 << 20);
    std::string levels;
    q.setLevelCallback([&](bool high) { levels += high ? 'H' : 'L'; });
    for (char t : std::string("Abc"))
        q.push(Frame(t, 1000));
    EXPECT_EQ("H", levels);
    q.clearKeepingBuffers();
    EXPECT_EQ(0u, q.size());
    EXPECT_EQ(0u, q.bytes());
    EXPECT_EQ("HL", levels);
    MediaFrame f;
    EXPECT_FALSE(q.pop(f, 0));
    for (int i = 0; i < 3; ++i) {
        const std::vector<uint8_t> buffer = q.spare();
        EXPECT_TRUE(buffer.empty());
        EXPECT_GE(buffer.capacity(), 1000u) << i;
    }
    EXPECT_EQ(0u, q.spare().capacity());

    // No more is kept than the queue holds at most; clear frees what is kept.
    FrameQueue small("test", 4, 1500);
    small.push(Frame('A', 1000));
    small.clearKeepingBuffers();
    small.push(Frame('B', 2000)); // alone in the queue, over its limit
    small.clearKeepingBuffers();
    EXPECT_GE(small.spare().capacity(), 1000u);
    EXPECT_EQ(0u, small.spare().capacity());
    small.push(Frame('C', 1000));
    small.clearKeepingBuffers();
    small.clear();
    EXPECT_EQ(0u, small.spare().capacity());
}

// A seek drops what was read before it; frames read from the new place
// before the drop stay, and a read waiting for room lets go.
TEST(FrameQueue, ClearKeepingBuffersOfOlderGenerationsKeepsTheNewerFrames)
{
    FrameQueue q("test", 4, 1 << 20);
    q.push(Frame('A', 100, 1));
    q.push(Frame('b', 200, 1));
    q.push(Frame('C', 300, 2));
    q.push(Frame('d', 400, 2));
    q.clearKeepingBuffers(2);
    EXPECT_EQ(700u, q.bytes());
    EXPECT_EQ("Cd", PushAll(q, ""));
    EXPECT_GE(q.spare().capacity(), 100u);
    EXPECT_GE(q.spare().capacity(), 100u);
    EXPECT_EQ(0u, q.spare().capacity());

    for (char t : std::string("Efgh"))
        q.push(Frame(t, 10, 2));
    std::future<bool> waiting = std::async(std::launch::async, [&] { return q.pushWait(Frame('i', 10, 1)); });
    // Nothing to drop, no room made: the wait ends all the same (again until
    // the waiter is seen to wait).
    while (waiting.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        q.clearKeepingBuffers(2);
    EXPECT_FALSE(waiting.get());
    EXPECT_EQ("Efgh", PushAll(q, ""));
}

// The clearing thread (the window's, at a seek) lets nothing go itself: the
// next call on the queue does, on its own thread, as if the clear had been
// done at once.
TEST(FrameQueue, ClearKeepingBuffersLeavesTheDroppingToTheNextCallersThread)
{
    FrameQueue q("test", 4, 1 << 20);
    std::vector<std::thread::id> reporters;
    q.setLevelCallback([&](bool) { reporters.push_back(std::this_thread::get_id()); });
    for (char t : std::string("Abc"))
        q.push(Frame(t, 1000, 1));
    ASSERT_EQ(1u, reporters.size());
    q.clearKeepingBuffers(2);
    EXPECT_EQ(1u, reporters.size());
    std::thread::id popper;
    std::async(std::launch::async, [&] {
        popper = std::this_thread::get_id();
        MediaFrame f;
        EXPECT_FALSE(q.pop(f, 0));
    }).get();
    ASSERT_EQ(2u, reporters.size());
    EXPECT_EQ(popper, reporters[1]);
    EXPECT_GE(q.spare().capacity(), 1000u);

    // Frames queued after a clear stay, whatever their generation; clears in
    // a row drop what the same clears done at once would.
    const struct {
        const char* steps; // a letter pushes a frame of the digit after it; '|' and a digit clears before it
        const char* left;
    } cases[] = {
        {"A1b1|2C1", "C"}, {"A1b1|9C1d1", "Cd"}, {"A1b1C2d2|2e2|3F3", "F"}, {"A1B2C3|3|2", "C"},
        {"A1B2|2|3", ""},  {"A1B2|3C1|2", ""},   {"A1b1C2|2|2d1", "Cd"},    {"A3|2", "A"},
    };
    for (const auto& c : cases) {
        FrameQueue r("test", 8, 1 << 20);
        for (const char* s = c.steps; *s; s += 2) {
            const uint64_t generation = uint64_t(s[1] - '0');
            if (*s == '|')
                r.clearKeepingBuffers(generation);
            else
                r.push(Frame(*s, 10, generation));
        }
        EXPECT_EQ(c.left, PushAll(r, "")) << c.steps;
    }
}

TEST(FrameQueue, ReportsFillingAndDrainingOnce)
{
    FrameQueue q("video", 20, 1 << 20);
    std::string levels;
    q.setLevelCallback([&](bool high) { levels += high ? 'H' : 'L'; });
    // Three quarters of 20 frames is 15: the 15th push reports high, once.
    for (int i = 0; i < 18; ++i)
        q.push(Frame(i == 0 ? 'K' : 'p'));
    EXPECT_EQ("H", levels);
    MediaFrame f;
    // Down to a quarter (5 frames) it reports low, once.
    for (int i = 0; i < 14; ++i)
        ASSERT_TRUE(q.pop(f, 0));
    EXPECT_EQ("HL", levels);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(q.pop(f, 0));
    EXPECT_EQ("HL", levels);
    // Full again by bytes (three quarters of 1 MiB in one frame), then cleared.
    q.push(Frame('K', (3u << 20) / 4));
    EXPECT_EQ("HLH", levels);
    q.clear();
    EXPECT_EQ("HLHL", levels);
}

} // namespace
