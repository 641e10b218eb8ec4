#include "transport/AX_API/TPTCPClient.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace {
const int kMaxSendChunk = 65536;
}

TPTCPClient::~TPTCPClient()
{
    CNewMutexGuard g(m_lock);
    CloseLocked();
}

int TPTCPClient::ConnectFrom(const char* localAddress, int localPort, const char* remoteAddress, int remotePort)
{
    return ConnectFromLocal(localAddress, localPort, remoteAddress, remotePort);
}

int TPTCPClient::Connect(const char* remoteAddress, int remotePort)
{
    CNewMutexGuard g(m_lock);
    if (AX_ResolveAddress(&m_remote, remoteAddress, remotePort, &m_remoteLen) != 0)
        return TP_ERROR;
    if (m_socket < 0) {
        m_socket = ::socket(m_remote.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_socket < 0)
            return TP_ERROR;
        if (m_localLen > 0 && ::bind(m_socket, reinterpret_cast<sockaddr*>(&m_localAddr), m_localLen) != 0) {
            CloseLocked();
            return TP_BIND_FAILED;
        }
    }
    if (!PrepareSocket(m_socket, true)) {
        CloseLocked();
        return TP_NONBLOCK_FAILED;
    }
    if (m_noDelay == 1) {
        int one = 1;
        setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    if (::connect(m_socket, reinterpret_cast<sockaddr*>(&m_remote), m_remoteLen) == 0)
        return m_socket;
    if (errno != EINPROGRESS) {
        CloseLocked();
        return TP_ERROR;
    }
    pollfd p{m_socket, POLLOUT, 0};
    int n = ::poll(&p, 1, timeoutMs());
    int err = 0;
    socklen_t el = sizeof err;
    if (n <= 0 || (p.revents & (POLLERR | POLLHUP)) || getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &err, &el) != 0 ||
        err != 0) {
        CloseLocked();
        return TP_ERROR;
    }
    return m_socket;
}

int TPTCPClient::Close()
{
    CNewMutexGuard g(m_lock);
    return CloseLocked();
}

int TPTCPClient::CloseLocked()
{
    return CloseSocket();
}

int TPTCPClient::SendNow(int, const char* data, int length)
{
    if (m_socket < 0)
        return TP_ERROR;
    if (!data || length <= 0)
        return 0;
    ssize_t n = ::send(m_socket, data, static_cast<size_t>(length), MSG_NOSIGNAL);
    return n < 0 ? TP_ERROR : static_cast<int>(n);
}

int TPTCPClient::SendRows(int maxRows)
{
    int sends = 0;
    for (int i = 0; i < maxRows && !m_queue.empty(); ++i) {
        DataRow* r = m_queue.front();
        int chunk = r->remaining > kMaxSendChunk ? kMaxSendChunk : r->remaining;
        int n = chunk > 0 ? SendNow(r->peerId, r->data, chunk) : 0;
        if (n < 0)
            return sends;
        ++sends;
        if (n == r->remaining) {
            m_queue.pop_front();
            if (m_owner)
                m_owner->OnSendDone(m_objectId, r->peerId, r->sendId, 0);
            r->release();
            continue;
        }
        int answer = m_owner ? m_owner->OnSendDone(m_objectId, r->peerId, r->sendId, n) : 0;
        if (answer == 0) {
            r->data += n;
            r->remaining -= n;
        } else if (answer == 1) {
            DropQueue();
        }
        return sends;
    }
    return sends;
}

bool TPTCPClient::Receive()
{
    ssize_t n = ::recv(m_socket, m_recvBuf, static_cast<size_t>(m_recvLen), 0);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
        const int s = m_socket;
        if (m_owner) {
            m_lock->Unlock();
            m_owner->OnClose(m_objectId, s);
            m_lock->Lock();
        }
        CloseLocked();
        return false;
    }
    if (n > 0 && m_owner)
        m_owner->OnData(m_objectId, m_socket, m_recvBuf, static_cast<int>(n));
    ReleaseReceivedPages(static_cast<int>(n));
    return true;
}

int TPTCPClient::Poll()
{
    if (!LockForPoll())
        return TP_ERROR;
    bool readable, writable;
    int w = WaitSocket(!m_queue.empty(), readable, writable);
    int result = w < 0 ? TP_ERROR : w == 0 ? TP_TIMEOUT : 0;
    if (readable && !Receive()) {
        m_lock->Unlock();
        RunTimers();
        return 0;
    }
    if (writable && m_socket >= 0 && !m_queue.empty())
        SendRows(static_cast<int>(m_queue.size()));
    ReportQueueSize();
    m_lock->Unlock();
    RunTimers();
    return result;
}

int TPTCPClient::ProcessFdSets(int* readyCount, TPFdSet* read, TPFdSet* write, int* changed)
{
    m_lock->Lock();
    bool readable, writable;
    TakeReady(readyCount, read, write, readable, writable);
    int events = 0;
    if (readable) {
        if (!Receive()) {
            if (changed)
                *changed = 1;
            m_lock->Unlock();
            return 1;
        }
        ++events;
    }
    if (writable && !m_queue.empty())
        events += SendRows(static_cast<int>(m_queue.size()));
    m_lock->Unlock();
    return events;
}
