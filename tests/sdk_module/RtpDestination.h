#pragma once
// RTP arriving on a UDP socket of a free even loopback port: a forwarding
// destination for the media tests, and the H.264 pictures it carried.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include "streamparser/StreamParser.h"
#include <algorithm>
#include <cstdint>
#include <utility>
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

// H.264 pictures after the first key frame in the bytes: (count, how many 352x288).
inline std::pair<int, int> H264Frames(const std::vector<uint8_t>& bytes)
{
    int handle = SP_CreateStream(0x100000);
    int frames = 0, sized = 0;
    bool seenKey = false;
    for (size_t at = 0; at < bytes.size(); at += 4096) {
        SP_InputData(handle, bytes.data() + at, static_cast<int>(std::min<size_t>(4096, bytes.size() - at)));
        SP_FRAME_INFO f;
        while (SP_GetOneFrame(handle, &f) == 0)
            if (f.nType == 1) {
                // Pictures ahead of the first key frame come without a sequence header, so without a size.
                seenKey = seenKey || f.nSubType == 0;
                if (!seenKey)
                    continue;
                ++frames;
                sized += f.nWidth == 352 && f.nHeight == 288;
            }
    }
    SP_Close(handle);
    return {frames, sized};
}

} // namespace cmstest
