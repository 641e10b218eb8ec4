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
    CNewMutexGuard g(m_lock);
    if (localPort != 0) {
        if (AX_ResolveLocalAddress(&m_localAddr, &m_localLen, localAddress, localPort, remoteAddress, remotePort) != 0)
            return TP_ERROR;
    }
    return Connect(remoteAddress, remotePort);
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
    if (m_socket < 0)
        return 0;
    int r = ::close(m_socket);
    m_socket = -1;
    DropQueue();
    return r;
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
    m_lock->Lock();
    if (m_socket < 0) {
        m_lock->Unlock();
        RunTimers();
        return TP_ERROR;
    }
    bool readable, writable;
    int rows = static_cast<int>(m_queue.size());
    int w = WaitSocket(rows > 0, readable, writable);
    int result = w < 0 ? TP_ERROR : w == 0 ? TP_TIMEOUT : 0;
    if (readable) {
        sockaddr_storage from;
        socklen_t fl = sizeof from;
        ssize_t n =
            ::recvfrom(m_socket, m_recvBuf, static_cast<size_t>(m_recvLen), 0, reinterpret_cast<sockaddr*>(&from), &fl);
        if (n > 0 && m_owner)
            m_owner->OnData(m_objectId, m_socket, m_recvBuf, static_cast<int>(n));
    }
    for (int i = 0; writable && i < rows && !m_queue.empty(); ++i)
        SendFrontDatagram();
    ReportQueueSize();
    m_lock->Unlock();
    RunTimers();
    return result;
}

int TPUDPClient::ProcessFdSets(int* readyCount, TPFdSet* read, TPFdSet*, int*)
{
    CNewMutexGuard g(m_lock);
    int result = 0;
    if (!m_queue.empty() && SendFrontDatagram())
        result = 1;
    bool readable, writable;
    TakeReady(readyCount, read, nullptr, readable, writable);
    if (!readable)
        return result;
    ++result;
    for (;;) {
        ssize_t n = ::recv(m_socket, m_recvBuf, static_cast<size_t>(m_recvLen), 0);
        if (n < 0)
            break;
        if (m_owner)
            m_owner->OnData(m_objectId, m_socket, m_recvBuf, static_cast<int>(n));
        if (n == 0)
            break;
    }
    return result;
}
