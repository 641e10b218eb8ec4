#pragma once
// Relays the stream data of one render port, in order, to a TCP peer (a
// TV-wall decoder) on a queue thread of its own. The queue in front of the socket
// is bounded: when the peer falls behind the oldest data are dropped, counted
// and logged. When the peer cannot be reached or goes away the end function
// runs once, on the relay's thread.
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "components/Common/CTaskThread.h"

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
    // The tasks of the relay's thread.
    void Open();
    void Drain();
    void End(bool failed);
    int Connect(const std::string& host, int tcpPort);
    bool SendAll(int fd, const std::vector<unsigned char>& block);

    std::function<void()> m_ended;
    std::string m_host; // the peer, set by Start
    int m_port = 0;
    std::mutex m_lock;
    std::deque<std::vector<unsigned char>> m_queue;
    size_t m_bytes = 0;
    bool m_stopping = false;
    bool m_over = false;
    bool m_draining = false;  // a Drain is posted or running
    int m_fd = -1;            // the peer's socket, used on the relay's thread
    int m_wake[2] = {-1, -1}; // wakes a wait on the socket when stopping
    std::atomic<unsigned long long> m_dropped{0};
    std::atomic<unsigned long long> m_sent{0};
    CTaskThread m_thread;
};

} // namespace Wyn
