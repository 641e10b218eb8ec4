#pragma once
// RTP arriving on a UDP socket of a free even loopback port: a forwarding
// destination for the media tests.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdint>
#include <vector>

namespace cmstest {

class RtpDestination {
public:
    RtpDestination()
    {
        for (int tries = 0; tries < 50 && m_port == 0; ++tries) {
            int fd = socket(AF_INET, SOCK_DGRAM, 0);
            sockaddr_in a = {};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t n = sizeof a;
            if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) == 0 && ntohs(a.sin_port) % 2 == 0 &&
                ntohs(a.sin_port) < 65534) {
                m_fd = fd;
                m_port = ntohs(a.sin_port);
            } else {
                close(fd);
            }
        }
    }
    ~RtpDestination()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    int Port() const { return m_port; }
    // RTP payloads (after the 12-byte header and its CSRCs) of version-2
    // datagrams, until count arrived or ms passed.
    std::vector<std::vector<uint8_t>> Receive(size_t count, int ms)
    {
        std::vector<std::vector<uint8_t>> out;
        uint8_t buf[65536];
        while (out.size() < count) {
            pollfd p = {m_fd, POLLIN, 0};
            if (poll(&p, 1, ms) <= 0)
                break;
            ssize_t n = recv(m_fd, buf, sizeof buf, 0);
            if (n < 12 || (buf[0] >> 6) != 2)
                continue;
            size_t head = 12 + 4 * size_t(buf[0] & 0x0F);
            if (size_t(n) > head)
                out.emplace_back(buf + head, buf + n);
        }
        return out;
    }

private:
    int m_fd = -1;
    int m_port = 0;
};

// The payloads one after another.
inline std::vector<uint8_t> Joined(const std::vector<std::vector<uint8_t>>& payloads)
{
    std::vector<uint8_t> out;
    for (const auto& p : payloads)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace cmstest
