#include "components/Render/CPortForward.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "qbx/DPrintLog.h"

namespace Wyn {

namespace {

bool Address(const std::string& host, int port, sockaddr_storage* out, socklen_t* length)
{
    std::memset(out, 0, sizeof *out);
    if (port <= 0 || port > 65535)
        return false;
    auto* v4 = reinterpret_cast<sockaddr_in*>(out);
    if (inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(uint16_t(port));
        *length = sizeof *v4;
        return true;
    }
    auto* v6 = reinterpret_cast<sockaddr_in6*>(out);
    if (inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(uint16_t(port));
        *length = sizeof *v6;
        return true;
    }
    return false;
}

} // namespace

CPortForward::CPortForward(std::function<void()> ended) : m_ended(std::move(ended)), m_thread("render forward") {}

CPortForward::~CPortForward()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stopping = true;
    }
    if (m_wake[1] >= 0) {
        const char byte = 1;
        (void)!write(m_wake[1], &byte, 1);
    }
    m_thread.Stop();
    if (m_fd >= 0)
        close(m_fd);
    for (int fd : m_wake)
        if (fd >= 0)
            close(fd);
}

int CPortForward::Start(const std::string& host, int tcpPort)
{
    sockaddr_storage addr;
    socklen_t length = 0;
    if (m_wake[0] >= 0 || !Address(host, tcpPort, &addr, &length))
        return -1;
    if (pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0)
        return -1;
    m_host = host;
    m_port = tcpPort;
    m_thread.Start();
    m_thread.Post([this] { Open(); });
    return 0;
}

void CPortForward::Push(const unsigned char* data, int length)
{
    if (!data || length <= 0)
        return;
    bool post = false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_over || m_stopping)
            return;
        m_queue.emplace_back(data, data + length);
        m_bytes += size_t(length);
        size_t dropped = 0;
        while (m_bytes > kMaxQueuedBytes && m_queue.size() > 1) {
            m_bytes -= m_queue.front().size();
            m_queue.pop_front();
            ++dropped;
        }
        if (dropped) {
            m_dropped += dropped;
            QBX_ERROR("render", "forward: peer behind, %zu blocks dropped (%llu in all)", dropped,
                      static_cast<unsigned long long>(m_dropped));
        }
        post = !m_draining;
        m_draining = true;
    }
    // Before Start nothing runs: the queue waits for the connection.
    if (post && m_thread.Post([this] { Drain(); }) != 0) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_draining = false;
    }
}

void CPortForward::Open()
{
    m_fd = Connect(m_host, m_port);
    if (m_fd < 0) {
        QBX_ERROR("render", "forward: %s:%d cannot be reached", m_host.c_str(), m_port);
        End(true);
        return;
    }
    QBX_INFO("render", "forward to %s:%d started", m_host.c_str(), m_port);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_draining = true;
    }
    Drain();
}

void CPortForward::Drain()
{
    for (;;) {
        std::vector<unsigned char> block;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (m_over || m_stopping || m_fd < 0 || m_queue.empty()) {
                m_draining = false;
                return;
            }
            block.swap(m_queue.front());
            m_queue.pop_front();
            m_bytes -= block.size();
        }
        if (!SendAll(m_fd, block)) {
            bool failed;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                failed = !m_stopping;
                m_draining = false;
            }
            if (failed)
                QBX_ERROR("render", "forward to %s:%d ended: %s", m_host.c_str(), m_port, std::strerror(errno));
            End(failed);
            return;
        }
    }
}

void CPortForward::End(bool failed)
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
    bool tell = false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_over = true;
        m_queue.clear();
        m_bytes = 0;
        tell = failed && !m_stopping;
    }
    if (tell && m_ended)
        m_ended();
}

int CPortForward::Connect(const std::string& host, int tcpPort)
{
    sockaddr_storage addr;
    socklen_t length = 0;
    Address(host, tcpPort, &addr, &length);
    const int fd = socket(addr.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), length) != 0 && errno != EINPROGRESS) {
        close(fd);
        return -1;
    }
    pollfd fds[2] = {{fd, POLLOUT, 0}, {m_wake[0], POLLIN, 0}};
    int error = 0;
    socklen_t size = sizeof error;
    if (poll(fds, 2, kConnectTimeoutMs) <= 0 || !(fds[0].revents & (POLLOUT | POLLERR | POLLHUP)) ||
        getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool CPortForward::SendAll(int fd, const std::vector<unsigned char>& block)
{
    size_t done = 0;
    while (done < block.size()) {
        const ssize_t n = send(fd, block.data() + done, block.size() - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += size_t(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return false;
        pollfd fds[2] = {{fd, POLLOUT, 0}, {m_wake[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            return false;
        if (fds[1].revents)
            return false; // stopping
        if (fds[0].revents & (POLLERR | POLLHUP))
            return false;
    }
    m_sent += block.size();
    return true;
}

} // namespace Wyn
