#include "transport/AX_API/TPUDPClient.h"

#include <netinet/in.h>
#include <unistd.h>

TPUDPClient::~TPUDPClient()
{
    CNewMutexGuard g(m_lock);
    CloseLocked();
}

int TPUDPClient::ConnectFrom(const char* localAddress, int localPort, const char* remoteAddress, int remotePort)
{
    return ConnectFromLocal(localAddress, localPort, remoteAddress, remotePort);
}

int TPUDPClient::Connect(const char* remoteAddress, int remotePort)
{
    CNewMutexGuard g(m_lock);
    if (AX_ResolveAddress(&m_remote, remoteAddress, remotePort, &m_remoteLen) != 0)
        return TP_ERROR;
    if (m_socket < 0) {
        m_socket = ::socket(m_remote.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (m_socket < 0)
            return TP_ERROR;
        int one = 1;
        if (setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0 || !PrepareSocket(m_socket, true)) {
            CloseLocked();
            return TP_ERROR;
        }
        if (m_localLen > 0 && ::bind(m_socket, reinterpret_cast<sockaddr*>(&m_localAddr), m_localLen) != 0) {
            CloseLocked();
            return TP_ERROR;
        }
    }
    return m_socket;
}

int TPUDPClient::Close()
{
    CNewMutexGuard g(m_lock);
    return CloseLocked();
}

int TPUDPClient::CloseLocked()
{
    // Rows queued while closed stay queued.
    if (m_socket < 0)
        return 0;
    return CloseSocket();
}

int TPUDPClient::SendNow(int, const char* data, int length)
{
    if (m_socket < 0)
        return TP_ERROR;
    if (!data || length <= 0)
        return 0;
    ssize_t n = ::sendto(m_socket, data, static_cast<size_t>(length), MSG_NOSIGNAL,
                         reinterpret_cast<sockaddr*>(&m_remote), m_remoteLen);
    return n < 0 ? TP_ERROR : static_cast<int>(n);
}

int TPUDPClient::Poll()
{
    return PollDatagrams();
}

int TPUDPClient::ProcessFdSets(int* readyCount, TPFdSet* read, TPFdSet*, int* changed)
{
    return ProcessDatagrams(readyCount, read, changed);
}

void TPUDPClient::TakeDatagram(const sockaddr_storage&, socklen_t, int size, bool, int*)
{
    if (m_owner)
        m_owner->OnData(m_objectId, m_socket, m_recvBuf, size);
}
