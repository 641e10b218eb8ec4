#pragma once
// A TCP peer on loopback for tests: accepts one connection and keeps every
// byte it receives; Hangup closes that connection from this side.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace comptest {

class TcpSink {
public:
    // port 0: any free port.
    explicit TcpSink(uint16_t port = 0)
    {
        m_listen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        if (m_listen >= 0 && port != 0)
            setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        socklen_t n = sizeof a;
        if (m_listen < 0 || bind(m_listen, reinterpret_cast<sockaddr*>(&a), n) != 0 || listen(m_listen, 1) != 0 ||
            getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            return;
        m_port = ntohs(a.sin_port);
        m_thread = std::thread([this] { Run(); });
    }
    ~TcpSink()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        Hangup();
        if (m_listen >= 0)
            close(m_listen);
    }
    int Port() const { return m_port; }
    bool Connected() const { return m_connected; }
    std::vector<unsigned char> Received()
    {
        std::lock_guard<std::mutex> l(m_lock);
        return m_bytes;
    }
    void Hangup()
    {
        std::lock_guard<std::mutex> l(m_lock);
        if (m_peer >= 0) {
            shutdown(m_peer, SHUT_RDWR);
            close(m_peer);
            m_peer = -1;
        }
    }

private:
    void Run()
    {
        while (!m_stop) {
            int fd;
            {
                std::lock_guard<std::mutex> l(m_lock);
                fd = m_peer;
            }
            pollfd p{fd >= 0 ? fd : m_listen, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0)
                continue;
            if (fd < 0) {
                if (m_accepted)
                    continue;
                const int peer = accept(m_listen, nullptr, nullptr);
                std::lock_guard<std::mutex> l(m_lock);
                m_peer = peer;
                m_accepted = m_connected = peer >= 0;
                continue;
            }
            unsigned char buffer[65536];
            const ssize_t got = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            std::lock_guard<std::mutex> l(m_lock);
            if (got > 0)
                m_bytes.insert(m_bytes.end(), buffer, buffer + got);
        }
    }

    int m_listen = -1;
    int m_peer = -1;
    int m_port = 0;
    bool m_accepted = false;
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_stop{false};
    std::mutex m_lock;
    std::vector<unsigned char> m_bytes;
    std::thread m_thread;
};

} // namespace comptest
