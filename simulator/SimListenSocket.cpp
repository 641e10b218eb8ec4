#include "simulator/SimListenSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tolvasim {

SimListenSocket::~SimListenSocket()
{
    Close();
}

void SimListenSocket::Close()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
    m_port = -1;
}

int SimListenSocket::Open(bool listening)
{
    Close();
    m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (m_fd < 0 || bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        (listening && listen(m_fd, 64) != 0) || getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        Close();
        return -1;
    }
    m_port = ntohs(a.sin_port);
    return m_port;
}

} // namespace tolvasim
