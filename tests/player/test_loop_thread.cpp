// The threads of the players' own loops: a loop runs on a thread of its own
// and join waits for its end; a thread whose loop ended takes the next loop
// started; loops started together run together.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "PlayerTestKit.h"
#include "player/LoopThread.h"

namespace {

using Lumo::LoopThread;

// A gate loops wait at until it opens.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    int waiting = 0;

    void pass()
    {
        std::unique_lock<std::mutex> g(mutex);
        ++waiting;
        changed.notify_all();
        changed.wait(g, [&] { return open; });
    }
    bool waitFor(int count)
    {
        std::unique_lock<std::mutex> g(mutex);
        return changed.wait_for(g, std::chrono::seconds(10), [&] { return waiting >= count; });
    }
    void release()
    {
        std::lock_guard<std::mutex> g(mutex);
        open = true;
        changed.notify_all();
    }
};

TEST(LoopThread, RunsOnAThreadOfItsOwnAndJoinWaitsForItsEnd)
{
    Gate gate;
    std::atomic<bool> ended{false};
    std::thread::id ran;
    bool selfJoinRefused = false;
    LoopThread t;
    t = LoopThread([&] {
        ran = std::this_thread::get_id();
        gate.pass();
        // Joining itself would wait for ever: refused as by std::thread.
        try {
            t.join();
        } catch (const std::system_error& e) {
            selfJoinRefused = e.code() == std::errc::resource_deadlock_would_occur;
        }
        ended = true;
    });
    EXPECT_TRUE(t.joinable());
    ASSERT_TRUE(gate.waitFor(1));
    EXPECT_FALSE(ended);
    gate.release();
    t.join();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(t.joinable());
    EXPECT_NE(ran, std::this_thread::get_id());
    EXPECT_TRUE(selfJoinRefused);
    t.join(); // a second join has nothing to wait for
}

TEST(LoopThread, AnEndedLoopsThreadTakesTheNextLoop)
{
    // Once a join returns, the loop's thread counts as waiting.
    LoopThread([] {}).join();
    const int waiting = LoopThread::Waiting(), threads = playertest::ProcessThreads();
    EXPECT_GE(waiting, 1);
    int during = -1;
    LoopThread t([&] { during = playertest::ProcessThreads(); });
    t.join();
    EXPECT_EQ(during, threads);
    EXPECT_EQ(LoopThread::Waiting(), waiting);
}

TEST(LoopThread, LoopsStartedTogetherRunTogether)
{
    // Each loop waits for all three: run one after another they never end.
    Gate gate;
    std::atomic<int> ended{0};
    LoopThread a([&] { gate.pass(), ++ended; });
    LoopThread b([&] { gate.pass(), ++ended; });
    LoopThread c([&] { gate.pass(), ++ended; });
    ASSERT_TRUE(gate.waitFor(3));
    gate.release();
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(ended, 3);
}

TEST(LoopThread, ReplacingOrDroppingOneWaitsForItsLoop)
{
    Gate gate;
    std::atomic<int> ended{0};
    {
        LoopThread t([&] { gate.pass(), ++ended; });
        ASSERT_TRUE(gate.waitFor(1));
        // The new loop lets the old one go; the old one ends before the new takes its place.
        t = LoopThread([&] { gate.release(); });
        EXPECT_EQ(ended, 1);
        LoopThread moved(std::move(t));
        EXPECT_FALSE(t.joinable());
        EXPECT_TRUE(moved.joinable());
        t = LoopThread([&] { gate.pass(), ++ended; });
    }
    EXPECT_EQ(ended, 2);
}

} // namespace
