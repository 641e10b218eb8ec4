#include "qbx/DNetAddr.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <unistd.h>

namespace qbx {
namespace netaddr {

int Resolve(const char* host, int port, sockaddr_storage& addr, socklen_t& len)
{
    if (!host || !*host || port <= 0 || port > 65535)
        return -1;
    memset(&addr, 0, sizeof addr);
    sockaddr_in* v4 = reinterpret_cast<sockaddr_in*>(&addr);
    if (inet_pton(AF_INET, host, &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<uint16_t>(port));
        len = sizeof(sockaddr_in);
        return 0;
    }
    sockaddr_in6* v6 = reinterpret_cast<sockaddr_in6*>(&addr);
    if (inet_pton(AF_INET6, host, &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<uint16_t>(port));
        len = sizeof(sockaddr_in6);
        return 0;
    }
    return -1;
}

int StartConnect(const sockaddr_storage& addr, socklen_t len, int& fd)
{
    fd = socket(addr.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), len) == 0)
        return 0;
    if (errno == EINPROGRESS)
        return 1;
    close(fd);
    fd = -1;
    return -1;
}

int ConnectResult(int fd)
{
    int err = 0;
    socklen_t l = sizeof err;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &l) != 0)
        return errno;
    return err;
}

void Describe(const sockaddr_storage& addr, char* ip, unsigned ipSize, int& port)
{
    ip[0] = '\0';
    port = 0;
    if (addr.ss_family == AF_INET) {
        const sockaddr_in* v4 = reinterpret_cast<const sockaddr_in*>(&addr);
        inet_ntop(AF_INET, &v4->sin_addr, ip, ipSize);
        port = ntohs(v4->sin_port);
    } else if (addr.ss_family == AF_INET6) {
        const sockaddr_in6* v6 = reinterpret_cast<const sockaddr_in6*>(&addr);
        inet_ntop(AF_INET6, &v6->sin6_addr, ip, ipSize);
        port = ntohs(v6->sin6_port);
    }
}

} // namespace netaddr
} // namespace qbx
