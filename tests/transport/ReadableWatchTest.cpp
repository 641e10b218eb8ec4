// The readable watch: one notice per readable spell, again only after Rearm
// or Refresh, none while the source has no socket.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <dirent.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <memory>
#include <thread>
#include <vector>

#include "transport/AX_API/ReadableWatch.h"

namespace {

class Watched : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_pair), 0); }
    void TearDown() override
    {
        m_watch.Stop();
        ::close(m_pair[0]);
        ::close(m_pair[1]);
    }

    void Send() { ASSERT_EQ(::write(m_pair[1], "x", 1), 1); }
    void Drain()
    {
        char buf[64];
        ASSERT_GT(::read(m_pair[0], buf, sizeof buf), 0);
    }
    // Waits (generously) until at least n notices came.
    bool WaitNotices(int n)
    {
        std::unique_lock<std::mutex> g(m_mutex);
        return m_cv.wait_for(g, std::chrono::seconds(10), [&] { return m_notices >= n; });
    }
    int Notices()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_notices;
    }
    // No sign of a further notice for a while (cannot prove its absence).
    void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }

    int m_pair[2] = {-1, -1};
    std::atomic<int> m_socket{-1};
    std::mutex m_mutex;
    std::condition_variable m_cv;
    int m_notices = 0;
    ReadableWatch m_watch{[this] { return m_socket.load(); },
                          [this] {
                              std::lock_guard<std::mutex> g(m_mutex);
                              ++m_notices;
                              m_cv.notify_all();
                          }};
};

TEST_F(Watched, OneNoticeUntilRearmed)
{
    m_socket = m_pair[0];
    ASSERT_TRUE(m_watch.Start());
    Settle();
    EXPECT_EQ(Notices(), 0);
    Send();
    ASSERT_TRUE(WaitNotices(1));
    Send();
    Settle();
    EXPECT_EQ(Notices(), 1);
    // Still unread: rearming tells again.
    m_watch.Rearm();
    ASSERT_TRUE(WaitNotices(2));
    Drain();
    m_watch.Rearm();
    Settle();
    EXPECT_EQ(Notices(), 2);
    Send();
    ASSERT_TRUE(WaitNotices(3));
}

TEST_F(Watched, NoSocketNoNoticeUntilRefreshed)
{
    ASSERT_TRUE(m_watch.Start());
    Send();
    Settle();
    EXPECT_EQ(Notices(), 0);
    m_socket = m_pair[0];
    m_watch.Refresh();
    ASSERT_TRUE(WaitNotices(1));
}

TEST_F(Watched, ClosedPeerIsNoticed)
{
    m_socket = m_pair[0];
    ASSERT_TRUE(m_watch.Start());
    ::shutdown(m_pair[1], SHUT_WR);
    ASSERT_TRUE(WaitNotices(1));
}

TEST_F(Watched, StopsAndStartsAgain)
{
    m_socket = m_pair[0];
    ASSERT_TRUE(m_watch.Start());
    EXPECT_TRUE(m_watch.Stop());
    EXPECT_EQ(m_watch.state(), ThreadBase::Idle);
    Send();
    ASSERT_TRUE(m_watch.Start());
    ASSERT_TRUE(WaitNotices(1));
}

int ThreadCount()
{
    int n = 0;
    if (DIR* d = opendir("/proc/self/task")) {
        while (dirent* e = readdir(d))
            n += e->d_name[0] != '.';
        closedir(d);
    }
    return n;
}

// Many connections, each with its own watch: one thread serves them all and
// each is told of its own socket only.
TEST(ReadableWatches, ShareOneThread)
{
    const int kWatches = 40;
    std::unique_ptr<ReadableWatch> warm(new ReadableWatch([] { return -1; }, [] {}));
    ASSERT_TRUE(warm->Start());
    const int before = ThreadCount();
    std::vector<std::array<int, 2>> pairs(kWatches);
    std::vector<std::unique_ptr<std::atomic<int>>> notices;
    std::vector<std::unique_ptr<ReadableWatch>> watches;
    for (int i = 0; i < kWatches; ++i) {
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pairs[size_t(i)].data()), 0);
        notices.emplace_back(new std::atomic<int>(0));
        const int socket = pairs[size_t(i)][0];
        std::atomic<int>* count = notices.back().get();
        watches.emplace_back(new ReadableWatch([socket] { return socket; }, [count] { ++*count; }));
        ASSERT_TRUE(watches.back()->Start());
    }
    EXPECT_EQ(ThreadCount(), before);
    EXPECT_EQ(ReadableWatch::WatchCount(), kWatches + 1);
    for (int i = 0; i < kWatches; i += 2)
        ASSERT_EQ(::write(pairs[size_t(i)][1], "x", 1), 1);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto evenTold = [&] {
        for (int i = 0; i < kWatches; i += 2)
            if (*notices[size_t(i)] == 0)
                return false;
        return true;
    };
    while (!evenTold() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (int i = 0; i < kWatches; ++i)
        EXPECT_EQ(*notices[size_t(i)], i % 2 == 0 ? 1 : 0) << "watch " << i;
    watches.clear();
    EXPECT_EQ(ReadableWatch::WatchCount(), 1);
    for (auto& p : pairs) {
        ::close(p[0]);
        ::close(p[1]);
    }
}

// Stop waits for a notice in progress and none comes after it returns; a
// watch stopped from inside its own notice lets go without waiting.
TEST(ReadableWatches, StopWaitsForTheNoticeInProgress)
{
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    std::atomic<bool> inNotice{false}, noticeDone{false};
    std::atomic<int> after{0};
    std::atomic<bool> stopped{false};
    ReadableWatch watch([&] { return pair[0]; },
                        [&] {
                            if (stopped)
                                ++after;
                            inNotice = true;
                            std::this_thread::sleep_for(std::chrono::milliseconds(100));
                            noticeDone = true;
                        });
    ASSERT_TRUE(watch.Start());
    ASSERT_EQ(::write(pair[1], "x", 1), 1);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!inNotice && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(inNotice);
    EXPECT_TRUE(watch.Stop());
    stopped = true;
    EXPECT_TRUE(noticeDone);
    watch.Refresh();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(after, 0);

    std::atomic<int> stopResult{-1};
    ReadableWatch* self = nullptr;
    ReadableWatch inner([&] { return pair[0]; }, [&] { stopResult = self->Stop() ? 1 : 0; });
    self = &inner;
    ASSERT_TRUE(inner.Start());
    while (stopResult < 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(stopResult, 0);
    EXPECT_EQ(inner.state(), ThreadBase::Idle);
    ::close(pair[0]);
    ::close(pair[1]);
}

} // namespace
