#include "qbx/DThread.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace qbx;

namespace {
class Ticker : public DThread {
public:
    std::atomic<int> rounds{0};

protected:
    void Run() override
    {
        while (!WaitStop(1000))
            ++rounds;
    }
};
} // namespace

TEST(DThread, StopWakesTheWaitAndJoins)
{
    Ticker t;
    t.SetThreadName("ticker");
    ASSERT_EQ(t.Start(), 0);
    EXPECT_EQ(t.Start(), -1);
    EXPECT_TRUE(t.IsRunning());
    auto begin = std::chrono::steady_clock::now();
    t.Stop(); // must not wait out the 1000 ms sleep
    auto took = std::chrono::steady_clock::now() - begin;
    EXPECT_LT(took, std::chrono::milliseconds(900));
    EXPECT_FALSE(t.IsRunning());
    EXPECT_TRUE(t.IsStopping());
    t.Stop();
    ASSERT_EQ(t.Start(), 0); // restartable
    t.SignalStop();
    t.Stop();
    DThread::SleepMs(-5); // negative sleeps return at once
}

namespace {
// Uses the default run loop: positive results call again at once, 0 waits.
class Beater : public DThread {
public:
    std::atomic<int> beats{0};
    int results[4] = {1, 1, 0, -1};

protected:
    int Heartbeat() override
    {
        int n = beats++;
        return n < 4 ? results[n] : -1;
    }
};
} // namespace

TEST(DThread, DefaultRunLoopFollowsHeartbeatResults)
{
    Beater b;
    auto begin = std::chrono::steady_clock::now();
    ASSERT_EQ(b.Start(), 0);
    while (b.IsRunning() && std::chrono::steady_clock::now() - begin < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(b.IsRunning()); // ended by the negative result
    EXPECT_EQ(b.beats.load(), 4);
    // The 0 result waited about a second before the fourth call.
    EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(900));
    b.Stop();

    Beater stopped;
    stopped.results[0] = 0; // waits: Stop must end the wait
    ASSERT_EQ(stopped.Start(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stopped.Stop();
    EXPECT_EQ(stopped.beats.load(), 1);
}
