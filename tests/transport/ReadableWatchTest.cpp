// The readable watch: one notice per readable spell, again only after Rearm
// or Refresh, none while the source has no socket.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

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

} // namespace
