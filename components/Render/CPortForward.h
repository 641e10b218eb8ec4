#pragma once
// Relays the stream data of one render port, in order, to a TCP peer (a
// TV-wall decoder) on a thread of its own. The queue in front of the socket
// is bounded: when the peer falls behind the oldest data are dropped, counted
// and logged. When the peer cannot be reached or goes away the end function
// runs once, on the relay's thread.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Wyn {

class CPortForward {
public:
    static constexpr size_t kMaxQueuedBytes = 4u << 20;
    static constexpr int kConnectTimeoutMs = 3000;

    explicit CPortForward(std::function<void()> ended);
    ~CPortForward();
    CPortForward(const CPortForward&) = delete;
    CPortForward& operator=(const CPortForward&) = delete;

    // host: a numeric IPv4 or IPv6 address. 0, or -1 for a bad address or port.
    int Start(const std::string& host, int tcpPort);
    // Any thread; nothing once the relay has ended.
    void Push(const unsigned char* data, int length);
    unsigned long long Dropped() const { return m_dropped; }
    unsigned long long Sent() const { return m_sent; }

private:
    void Run(std::string host, int tcpPort);
    int Connect(const std::string& host, int tcpPort);
    bool SendAll(int fd, const std::vector<unsigned char>& block);

    std::function<void()> m_ended;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<std::vector<unsigned char>> m_queue;
    size_t m_bytes = 0;
    bool m_stopping = false;
    bool m_over = false;
    int m_wake[2] = {-1, -1}; // wakes a wait on the socket when stopping
    std::atomic<unsigned long long> m_dropped{0};
    std::atomic<unsigned long long> m_sent{0};
    std::thread m_thread;
};

} // namespace Wyn
