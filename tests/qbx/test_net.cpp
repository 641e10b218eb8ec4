#include "qbx/DNetEngine.h"
#include "qbx/DNetUtil.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace qbx;

namespace {

// Loopback echo peer on plain sockets and epoll, on its own thread. It
// answers every received chunk and, when told, closes all its connections.
class EchoPeer {
public:
    EchoPeer()
    {
        m_listen = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        int one = 1;
        setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(m_listen, 4096);
        socklen_t l = sizeof a;
        getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &l);
        m_port = ntohs(a.sin_port);
        m_ep = epoll_create1(0);
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.fd = m_listen;
        epoll_ctl(m_ep, EPOLL_CTL_ADD, m_listen, &ev);
        pipe(m_wake);
        ev.data.fd = m_wake[0];
        epoll_ctl(m_ep, EPOLL_CTL_ADD, m_wake[0], &ev);
        m_thread = std::thread([this] { loop(); });
    }
    ~EchoPeer()
    {
        command('q');
        m_thread.join();
        for (int fd : m_conns)
            close(fd);
        close(m_listen);
        close(m_ep);
        close(m_wake[0]);
        close(m_wake[1]);
    }
    int port() const { return m_port; }
    void closeAll() { command('c'); }
    // Close every connection with a reset instead of an orderly close.
    void resetAll() { command('r'); }
    int accepted() const { return m_accepted; }

private:
    void command(char c) { (void)!write(m_wake[1], &c, 1); }
    void loop()
    {
        std::vector<epoll_event> evs(256);
        char buf[65536];
        for (;;) {
            int n = epoll_wait(m_ep, evs.data(), static_cast<int>(evs.size()), -1);
            for (int i = 0; i < n; ++i) {
                int fd = evs[i].data.fd;
                if (fd == m_wake[0]) {
                    char c;
                    (void)!read(fd, &c, 1);
                    if (c == 'q')
                        return;
                    for (int cfd : m_conns) {
                        if (c == 'r') {
                            linger lg{1, 0};
                            setsockopt(cfd, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
                        }
                        close(cfd);
                    }
                    m_conns.clear();
                } else if (fd == m_listen) {
                    for (;;) {
                        int cfd = accept4(m_listen, nullptr, nullptr, SOCK_NONBLOCK);
                        if (cfd < 0)
                            break;
                        ++m_accepted;
                        m_conns.push_back(cfd);
                        epoll_event ev{};
                        ev.events = EPOLLIN;
                        ev.data.fd = cfd;
                        epoll_ctl(m_ep, EPOLL_CTL_ADD, cfd, &ev);
                    }
                } else {
                    ssize_t r = read(fd, buf, sizeof buf);
                    if (r > 0) {
                        ssize_t off = 0;
                        while (off < r) {
                            ssize_t w = write(fd, buf + off, static_cast<size_t>(r - off));
                            if (w > 0)
                                off += w;
                            else
                                std::this_thread::yield();
                        }
                    } else if (r == 0) {
                        epoll_ctl(m_ep, EPOLL_CTL_DEL, fd, nullptr);
                    }
                }
            }
        }
    }
    int m_listen = -1, m_ep = -1, m_port = 0;
    int m_wake[2] = {-1, -1};
    std::vector<int> m_conns;
    std::atomic<int> m_accepted{0};
    std::thread m_thread;
};

class Collector : public DSocketHandler {
public:
    std::mutex mutex;
    std::condition_variable cv;
    std::map<int, std::string> received;
    std::map<int, int> closes;
    std::map<int, int> connects;
    std::atomic<long> bytes{0};

    void OnConnect(int sid, int error, const char*, int, int) override
    {
        std::lock_guard<std::mutex> l(mutex);
        connects[sid] = error;
    }
    void OnRecv(int sid, const char* data, int len, const char*, int) override
    {
        std::lock_guard<std::mutex> l(mutex);
        received[sid].append(data, static_cast<size_t>(len));
        bytes += len;
        cv.notify_all();
    }
    void OnClose(int sid, int error) override
    {
        std::lock_guard<std::mutex> l(mutex);
        closes[sid] = error;
        cv.notify_all();
    }
    template <class P>
    bool waitUntil(P pred)
    {
        std::unique_lock<std::mutex> l(mutex);
        return cv.wait_for(l, std::chrono::seconds(20), pred);
    }
};

// A loopback listener whose single connection the test reads by hand.
class ManualPeer {
public:
    ManualPeer()
    {
        m_listen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(m_listen, 4);
        socklen_t l = sizeof a;
        getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &l);
        m_port = ntohs(a.sin_port);
    }
    ~ManualPeer()
    {
        if (m_conn >= 0)
            close(m_conn);
        close(m_listen);
    }
    int port() const { return m_port; }
    bool accept()
    {
        m_conn = ::accept(m_listen, nullptr, nullptr);
        return m_conn >= 0;
    }
    // Up to want bytes appended to out; 0 at end of stream, -1 on error or
    // when nothing comes within timeoutMs.
    int read(std::string& out, size_t want, int timeoutMs)
    {
        pollfd p{m_conn, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) != 1)
            return -1;
        std::vector<char> buf(want);
        ssize_t n = recv(m_conn, buf.data(), want, 0);
        if (n > 0)
            out.append(buf.data(), static_cast<size_t>(n));
        return n < 0 ? -1 : static_cast<int>(n);
    }
    // True once the connection is hung up or reset, within timeoutMs.
    bool waitHangUp(int timeoutMs)
    {
        pollfd p{m_conn, 0, 0};
        return poll(&p, 1, timeoutMs) == 1 && (p.revents & (POLLHUP | POLLERR));
    }

private:
    int m_listen = -1, m_conn = -1, m_port = 0;
};

int closedPort()
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t l = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l);
    close(fd); // bound once, never listened: nothing accepts there
    return ntohs(a.sin_port);
}

} // namespace

TEST(DNetUtil, ReachableAndClosedPortsWithinTimeOut)
{
    EchoPeer peer;
    RemoteAddrStat list[4];
    memset(list, 0xEE, sizeof list);
    auto set = [](RemoteAddrStat& e, const char* ip, int port) {
        strncpy(e.szIp, ip, sizeof e.szIp);
        e.szIp[sizeof e.szIp - 1] = '\0';
        e.nPort = port;
    };
    set(list[0], "127.0.0.1", closedPort());
    set(list[1], "127.0.0.1", peer.port());
    set(list[2], "not an address", 80); // refused without a name lookup
    set(list[3], "127.0.0.1", 0);
    auto begin = std::chrono::steady_clock::now();
    ASSERT_EQ(DNetUtil::CheckTcpConnect(list, 4, 3000, 0), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(3500));
    EXPECT_EQ(list[0].bReachable, 0);
    EXPECT_EQ(list[1].bReachable, 1);
    EXPECT_EQ(list[2].bReachable, 0);
    EXPECT_EQ(list[3].bReachable, 0);

    // Byte layout a caller keeps in its own records.
    unsigned char raw[56] = {};
    memcpy(raw, "127.0.0.1", 9);
    int32_t port = peer.port();
    memcpy(raw + 48, &port, 4);
    ASSERT_EQ(DNetUtil::CheckTcpConnect(reinterpret_cast<RemoteAddrStat*>(raw), 1, 3000, 0), 0);
    EXPECT_EQ(raw[52], 1);

    EXPECT_EQ(DNetUtil::CheckTcpConnect(nullptr, 1, 100, 0), -1);
    EXPECT_EQ(DNetUtil::CheckTcpConnect(list, -1, 100, 0), -1);
    EXPECT_EQ(DNetUtil::CheckTcpConnect(list, 1, -5, 0), -1);
    EXPECT_EQ(DNetUtil::CheckTcpConnect(nullptr, 0, 100, 0), 0);
}

TEST(DNetEngine, ExchangesDataAndReportsPeerClose)
{
    EchoPeer peer;
    DNetEngine engine;
    ASSERT_EQ(engine.StartEngine(2, 2048, 4), 0);
    Collector* h = new Collector;
    int sid = engine.CreateSocket(h);
    ASSERT_GE(sid, 0);
    ASSERT_EQ(engine.SetSendBufSize(sid, 0x200000), 0);
    EXPECT_EQ(engine.Send(sid, "x", 1), QBX_NET_ERR_STATE); // not connected yet
    ASSERT_EQ(engine.StartTcpClient(sid, "127.0.0.1", peer.port(), 5000), 0);
    EXPECT_EQ(engine.StartTcpClient(sid, "127.0.0.1", peer.port(), 5000), QBX_NET_ERR_STATE);

    std::string big(300000, '\0');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7);
    ASSERT_EQ(engine.Send(sid, "hello", 5), 0);
    ASSERT_EQ(engine.Send(sid, big.data(), static_cast<int>(big.size())), 0);
    ASSERT_TRUE(h->waitUntil([&] { return h->received[sid].size() >= big.size() + 5; }));
    EXPECT_EQ(h->received[sid], "hello" + big);
    EXPECT_EQ(h->connects[sid], 0);

    peer.closeAll();
    ASSERT_TRUE(h->waitUntil([&] { return h->closes.count(sid) == 1; }));
    EXPECT_EQ(h->closes[sid], 0);
    EXPECT_EQ(engine.SocketCount(), 0); // a socket closed by the peer is gone
    EXPECT_EQ(engine.Send(sid, "x", 1), QBX_NET_ERR_ARG);
    EXPECT_EQ(engine.CloseSocket(sid), QBX_NET_ERR_ARG);

    // A reset by the peer is reported with its error.
    int second = engine.CreateSocket(h);
    ASSERT_EQ(engine.StartTcpClient(second, "127.0.0.1", peer.port(), 5000), 0);
    ASSERT_EQ(engine.Send(second, "ping", 4), 0);
    ASSERT_TRUE(h->waitUntil([&] { return h->received[second] == "ping"; }));
    peer.resetAll();
    ASSERT_TRUE(h->waitUntil([&] { return h->closes.count(second) == 1; }));
    EXPECT_EQ(h->closes[second], ECONNRESET);
    engine.StopEngine();
    EXPECT_EQ(h->refcount(), 1); // the engine gave its reference back
    h->release();
}

TEST(DNetEngine, FullSendBufferAndLocalClose)
{
    // A peer that accepts nothing and reads nothing: once the kernel buffers
    // are full, the engine's own buffer fills and Send must refuse.
    int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(listen(silent, 8), 0);
    socklen_t al = sizeof a;
    getsockname(silent, reinterpret_cast<sockaddr*>(&a), &al);

    DNetEngine engine;
    ASSERT_EQ(engine.StartEngine(2, 0, 1), 0);
    Collector* h = new Collector;
    int sid = engine.CreateSocket(h);
    ASSERT_EQ(engine.SetSendBufSize(sid, 256 * 1024), 0);
    ASSERT_EQ(engine.StartTcpClient(sid, "127.0.0.1", ntohs(a.sin_port), 5000), 0);
    std::string chunk(64 * 1024, 'a');
    int accepted = 0, result = 0;
    for (int i = 0; i < 4000; ++i) { // 256 MB at most, far beyond any socket buffer
        result = engine.Send(sid, chunk.data(), static_cast<int>(chunk.size()));
        if (result != 0)
            break;
        ++accepted;
    }
    EXPECT_EQ(result, QBX_NET_SENDBUF_FULL);
    EXPECT_GT(accepted, 0);
    ASSERT_EQ(engine.CloseSocket(sid), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    {
        std::lock_guard<std::mutex> l(h->mutex);
        EXPECT_EQ(h->closes.count(sid), 0u); // a local close is not reported
    }
    EXPECT_EQ(engine.SocketCount(), 0);
    engine.StopEngine();
    EXPECT_EQ(h->refcount(), 1);
    h->release();
    close(silent);
}

TEST(DNetEngine, BadArgumentsAndConnectFailures)
{
    DNetEngine engine;
    Collector* h = new Collector;
    EXPECT_EQ(engine.CreateSocket(h), QBX_NET_ERR_NOT_STARTED);
    ASSERT_EQ(engine.StartEngine(2, 1, 1), 0);
    EXPECT_EQ(engine.StartEngine(2, 1, 1), QBX_NET_ERR_STATE);
    EXPECT_EQ(engine.CreateSocket(nullptr), QBX_NET_ERR_ARG);
    int sid = engine.CreateSocket(h);
    ASSERT_GE(sid, 0);
    EXPECT_EQ(engine.CreateSocket(h), QBX_NET_ERR_LIMIT);
    EXPECT_EQ(engine.SetSendBufSize(sid, 0), QBX_NET_ERR_ARG);
    EXPECT_EQ(engine.SetSendBufSize(12345, 10), QBX_NET_ERR_ARG);
    EXPECT_EQ(engine.StartTcpClient(sid, nullptr, 80, 100), QBX_NET_ERR_ARG);
    EXPECT_EQ(engine.StartTcpClient(sid, "999.1.1.1.1", 80, 100), QBX_NET_ERR_ADDRESS);
    EXPECT_EQ(engine.StartTcpClient(sid, "127.0.0.1", 70000, 100), QBX_NET_ERR_ADDRESS);
    EXPECT_EQ(engine.StartTcpClient(sid, "127.0.0.1", closedPort(), 1000), QBX_NET_ERR_CONNECT);
    EXPECT_EQ(engine.Send(sid, nullptr, 4), QBX_NET_ERR_ARG);
    EXPECT_EQ(engine.Send(sid, "abc", 0), QBX_NET_ERR_ARG);
    EXPECT_EQ(engine.CloseSocket(-1), QBX_NET_ERR_ARG);
    EXPECT_EQ(engine.CloseSocket(sid), 0);
    engine.StopEngine();
    h->release();
}

TEST(DNetEngine, TwoThousandSocketsAtOnce)
{
    const int kSockets = 2000;
    rlimit rl;
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &rl), 0);
    rlim_t want = 2 * kSockets + 256;
    if (rl.rlim_cur < want) {
        ASSERT_GE(rl.rlim_max, want) << "hard open-files limit too low for this test";
        rl.rlim_cur = want;
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &rl), 0);
    }
    EchoPeer peer;
    DNetEngine engine;
    ASSERT_EQ(engine.StartEngine(2, 2048, 4), 0);
    Collector* h = new Collector;
    std::vector<int> ids;
    for (int i = 0; i < kSockets; ++i) {
        int sid = engine.CreateSocket(h);
        ASSERT_GE(sid, 0) << i;
        ASSERT_EQ(engine.StartTcpClient(sid, "127.0.0.1", peer.port(), 5000), 0) << i;
        ids.push_back(sid);
    }
    EXPECT_EQ(engine.SocketCount(), kSockets);
    for (int sid : ids) {
        std::string msg = "socket " + std::to_string(sid);
        ASSERT_EQ(engine.Send(sid, msg.data(), static_cast<int>(msg.size())), 0);
    }
    ASSERT_TRUE(h->waitUntil([&] {
        if (h->received.size() < ids.size())
            return false;
        for (int sid : ids)
            if (h->received[sid].size() < ("socket " + std::to_string(sid)).size())
                return false;
        return true;
    }));
    for (int sid : ids)
        EXPECT_EQ(h->received[sid], "socket " + std::to_string(sid));
    peer.closeAll();
    ASSERT_TRUE(h->waitUntil([&] { return h->closes.size() == ids.size(); }));
    EXPECT_EQ(engine.SocketCount(), 0);
    engine.StopEngine();
    EXPECT_EQ(h->refcount(), 1);
    h->release();
}

TEST(DNetEngine, CloseSendsWhatIsQueuedToASlowReader)
{
    ManualPeer peer;
    DNetEngine engine;
    ASSERT_EQ(engine.StartEngine(2, 0, 2), 0);
    Collector* h = new Collector;
    int sid = engine.CreateSocket(h);
    const int kBytes = 16 * 1024 * 1024; // far beyond the kernel's socket buffers
    ASSERT_EQ(engine.SetSendBufSize(sid, kBytes + 4), 0);
    ASSERT_EQ(engine.StartTcpClient(sid, "127.0.0.1", peer.port(), 5000), 0);
    ASSERT_TRUE(peer.accept());
    std::string big(kBytes, '\0');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 13 + (i >> 16));
    ASSERT_EQ(engine.Send(sid, big.data(), kBytes), 0);
    ASSERT_EQ(engine.Send(sid, "last", 4), 0);
    ASSERT_EQ(engine.CloseSocket(sid), 0); // returns at once, the bytes still queued
    EXPECT_EQ(engine.SocketCount(), 0);
    EXPECT_EQ(engine.Send(sid, "x", 1), QBX_NET_ERR_ARG);

    std::string got;
    int r = 0;
    while ((r = peer.read(got, 4096, 5000)) > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(got.size() < 65536 ? 2000 : 0));
    EXPECT_EQ(r, 0); // an orderly end, not a reset
    ASSERT_EQ(got.size(), big.size() + 4);
    EXPECT_TRUE(got.compare(0, big.size(), big) == 0);
    EXPECT_EQ(got.substr(big.size()), "last");
    engine.StopEngine();
    {
        std::lock_guard<std::mutex> l(h->mutex);
        EXPECT_EQ(h->closes.count(sid), 0u); // a local close is not reported
    }
    EXPECT_EQ(h->refcount(), 1);
    h->release();
}

TEST(DNetEngine, CloseWithNothingQueuedEndsTheStreamAtOnce)
{
    ManualPeer peer;
    DNetEngine engine;
    ASSERT_EQ(engine.StartEngine(2, 0, 1), 0);
    Collector* h = new Collector;
    int sid = engine.CreateSocket(h);
    ASSERT_EQ(engine.StartTcpClient(sid, "127.0.0.1", peer.port(), 5000), 0);
    ASSERT_TRUE(peer.accept());
    ASSERT_EQ(engine.Send(sid, "hi", 2), 0);
    std::string got;
    ASSERT_EQ(peer.read(got, 16, 5000), 2);
    EXPECT_EQ(got, "hi");
    ASSERT_EQ(engine.CloseSocket(sid), 0);
    // The end of stream comes well inside the 2 s linger, though the peer
    // keeps its side open.
    EXPECT_EQ(peer.read(got, 16, 1000), 0);
    EXPECT_EQ(engine.SocketCount(), 0);
    engine.StopEngine();
    EXPECT_EQ(h->refcount(), 1);
    h->release();
}

TEST(DNetEngine, CloseGivesUpAfterTheLingerAndStopDropsTheQueue)
{
    for (bool stopAtOnce : {false, true}) {
        SCOPED_TRACE(stopAtOnce ? "stop at once" : "wait for the linger");
        ManualPeer peer; // accepts, never reads
        DNetEngine engine;
        ASSERT_EQ(engine.StartEngine(2, 0, 1), 0);
        Collector* h = new Collector;
        int sid = engine.CreateSocket(h);
        ASSERT_EQ(engine.SetSendBufSize(sid, 32 * 1024 * 1024), 0);
        ASSERT_EQ(engine.StartTcpClient(sid, "127.0.0.1", peer.port(), 5000), 0);
        ASSERT_TRUE(peer.accept());
        std::string chunk(32 * 1024 * 1024, 'q');
        ASSERT_EQ(engine.Send(sid, chunk.data(), static_cast<int>(chunk.size())), 0);
        ASSERT_EQ(engine.CloseSocket(sid), 0);
        if (stopAtOnce) {
            auto begin = std::chrono::steady_clock::now();
            engine.StopEngine(); // does not sit out the linger
            EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(1500));
            EXPECT_TRUE(peer.waitHangUp(5000));
        } else {
            EXPECT_FALSE(peer.waitHangUp(300));  // still flushing
            EXPECT_TRUE(peer.waitHangUp(10000)); // then given up
            engine.StopEngine();
        }
        EXPECT_EQ(h->refcount(), 1);
        h->release();
    }
}
