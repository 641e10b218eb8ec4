#include "transport/AX_API/TPTCPServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {
const int kMaxSendChunk = 65536;
const int kBacklog = 7;
} // namespace

TPTCPServer::~TPTCPServer()
{
    Close();
}

int TPTCPServer::ClosePeer(int peerId)
{
    AX_Guard<AX_Mutex> g(m_waitingLock);
    m_waiting.push_back(peerId);
    return 0;
}

int TPTCPServer::Listen(const char* address, int port, int)
{
    CNewMutexGuard g(m_lock);
    if (AX_ResolveAddress(&m_remote, address ? address : "0.0.0.0", port, &m_remoteLen) != 0)
        return TP_ERROR;
    if (m_socket < 0) {
        m_socket = ::socket(m_remote.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_socket < 0)
            return TP_ERROR;
    }
    if (!PrepareSocket(m_socket, true)) {
        CloseLocked();
        return TP_NONBLOCK_FAILED;
    }
    if (::bind(m_socket, reinterpret_cast<sockaddr*>(&m_remote), m_remoteLen) != 0 ||
        ::listen(m_socket, kBacklog) != 0) {
        CloseLocked();
        return TP_ERROR;
    }
    return m_socket;
}

int TPTCPServer::Send(int peerId, const char* data, int length)
{
    CNewMutexGuard g(m_lock);
    auto peer = m_peers.find(peerId);
    if (peer == m_peers.end())
        return TP_UNKNOWN_PEER;
    Queue& queue = m_peerQueues[peer->second.socket];
    if (m_maxQueued > 0 && static_cast<int>(queue.size()) >= m_maxQueued)
        return TP_ERROR;
    const int id = QueueRow(peerId, data, length);
    if (id < 0)
        return id;
    // QueueRow appends to the object's own queue; a server keeps rows per peer.
    DataRow* row = m_queue.back();
    m_queue.pop_back();
    row->socket = peer->second.socket;
    queue.push_back(row);
    return id;
}

int TPTCPServer::SendNow(int peerId, const char* data, int length)
{
    auto peer = m_peers.find(peerId);
    if (peer == m_peers.end() || peer->second.socket < 0)
        return TP_UNKNOWN_PEER;
    if (!data || length <= 0)
        return 0;
    ssize_t n = ::send(peer->second.socket, data, static_cast<size_t>(length), MSG_NOSIGNAL);
    return n < 0 ? TP_ERROR : static_cast<int>(n);
}

int TPTCPServer::Close()
{
    CNewMutexGuard g(m_lock);
    return CloseLocked();
}

int TPTCPServer::CloseLocked()
{
    for (auto& p : m_peers)
        ::close(p.second.socket);
    m_peers.clear();
    int result = 0;
    if (m_socket >= 0) {
        result = ::close(m_socket);
        m_socket = -1;
    }
    for (auto& q : m_peerQueues)
        DropRows(q.second);
    m_peerQueues.clear();
    return result;
}

void TPTCPServer::DropRows(Queue& queue)
{
    while (!queue.empty()) {
        DataRow* r = queue.front();
        queue.pop_front();
        r->release();
    }
}

int TPTCPServer::ClearSendQueue()
{
    CNewMutexGuard g(m_lock);
    for (auto it = m_peerQueues.begin(); it != m_peerQueues.end();) {
        Queue kept;
        for (DataRow* r : it->second) {
            if (r->partlySent)
                kept.push_back(r);
            else
                r->release();
        }
        it->second.swap(kept);
        it = it->second.empty() ? m_peerQueues.erase(it) : std::next(it);
    }
    return 0;
}

bool TPTCPServer::AcceptPeer()
{
    TPPeer peer{};
    peer.length = sizeof peer.address;
    peer.socket = ::accept4(m_socket, reinterpret_cast<sockaddr*>(&peer.address), &peer.length, SOCK_CLOEXEC);
    if (peer.socket < 0)
        return false;
    const int id = NextGlobalId();
    char text[46] = {0};
    int port = 0;
    AX_AddressToText(&port, reinterpret_cast<const sockaddr*>(&peer.address), peer.length, text);
    int refused = 1;
    if (m_owner) {
        m_lock->Unlock();
        refused = m_owner->onConnect(m_objectId, id, text, port);
        m_lock->Lock();
    }
    if (refused != 0) {
        ::close(peer.socket);
        return false;
    }
    peer.peerId = id;
    m_peers[id] = peer;
    if (m_noDelay == 1) {
        int one = 1;
        setsockopt(peer.socket, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    PrepareSocket(peer.socket, false);
    return true;
}

void TPTCPServer::ClosePeerNow(int peerId)
{
    auto peer = m_peers.find(peerId);
    if (peer == m_peers.end())
        return;
    const int socket = peer->second.socket;
    ::close(socket);
    m_peers.erase(peer);
    auto queue = m_peerQueues.find(socket);
    if (queue != m_peerQueues.end()) {
        DropRows(queue->second);
        m_peerQueues.erase(queue);
    }
}

void TPTCPServer::CloseWaitingPeers()
{
    std::vector<int> waiting;
    {
        AX_Guard<AX_Mutex> g(m_waitingLock);
        waiting.swap(m_waiting);
    }
    for (int id : waiting)
        ClosePeerNow(id);
}

int TPTCPServer::SendQueue(Queue& queue, bool markPartial, int maxRows)
{
    int sends = 0;
    for (int i = 0; i < maxRows && !queue.empty(); ++i) {
        DataRow* r = queue.front();
        const int chunk = r->remaining > kMaxSendChunk ? kMaxSendChunk : r->remaining;
        const int n = chunk > 0 ? SendNow(r->peerId, r->data, chunk) : 0;
        if (n < 0)
            return sends;
        ++sends;
        if (n == r->remaining) {
            queue.pop_front();
            if (m_owner)
                m_owner->OnSendDone(m_objectId, r->peerId, r->sendId, 0);
            r->release();
            continue;
        }
        if (markPartial)
            r->partlySent = 1;
        const int answer = m_owner ? m_owner->OnSendDone(m_objectId, r->peerId, r->sendId, n) : 0;
        if (answer == 0) {
            r->data += n;
            r->remaining -= n;
        } else if (answer == 1) {
            DropRows(queue);
        }
        return sends;
    }
    return sends;
}

int TPTCPServer::QueuedTotal() const
{
    int rows = 0;
    for (const auto& q : m_peerQueues)
        rows += static_cast<int>(q.second.size());
    return rows;
}

int TPTCPServer::FillFdSets(int* maxSocket, TPFdSet* read, TPFdSet* write)
{
    CNewMutexGuard g(m_lock);
    if (m_socket < 0)
        return 0;
    auto add = [&](int socket) {
        if (read)
            read->Add(socket);
        if (write)
            write->Add(socket);
        if (maxSocket && *maxSocket < socket)
            *maxSocket = socket;
    };
    add(m_socket);
    for (const auto& p : m_peers)
        add(p.second.socket);
    return 0;
}

int TPTCPServer::Poll()
{
    if (!LockForPoll())
        return TP_ERROR;
    CloseWaitingPeers();
    TPFdSet read, write;
    read.Add(m_socket);
    for (const auto& p : m_peers)
        read.Add(p.second.socket);
    for (const auto& q : m_peerQueues)
        if (!q.second.empty())
            write.Add(q.first);
    const int w = AX_Select(&read, &write, timeoutMs());
    int result = w < 0 ? TP_ERROR : w == 0 ? TP_TIMEOUT : 0;
    if (w > 0) {
        if (read.Has(m_socket))
            AcceptPeer();
        int closedSocket = -1;
        std::vector<std::pair<int, int>> readable; // peer id, socket
        for (const auto& p : m_peers)
            if (read.Has(p.second.socket))
                readable.emplace_back(p.first, p.second.socket);
        for (const auto& p : readable) {
            ssize_t n = ::recv(p.second, m_recvBuf, static_cast<size_t>(m_recvLen), 0);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
                closedSocket = p.second;
                if (m_owner) {
                    m_lock->Unlock();
                    m_owner->OnClose(m_objectId, p.first);
                    m_lock->Lock();
                }
                ClosePeer(p.first);
                break;
            }
            if (n > 0 && m_owner)
                m_owner->OnData(m_objectId, p.first, m_recvBuf, static_cast<int>(n));
        }
        for (auto& q : m_peerQueues)
            if (!q.second.empty() && q.first != closedSocket && write.Has(q.first))
                SendQueue(q.second, true, static_cast<int>(q.second.size()));
    }
    ReportQueueSize(QueuedTotal());
    m_lock->Unlock();
    RunTimers();
    return result;
}

int TPTCPServer::ProcessFdSets(int* readyCount, TPFdSet* read, TPFdSet* write, int* changed)
{
    m_lock->Lock();
    if (m_socket < 0 || !readyCount || *readyCount <= 0) {
        m_lock->Unlock();
        return 0;
    }
    int events = 0;
    if (read && read->Has(m_socket)) {
        --*readyCount;
        ++events;
        if (AcceptPeer() && changed)
            *changed = 1;
    }
    std::vector<int> gone;
    bool someWritable = false;
    std::vector<std::pair<int, int>> peers; // peer id, socket
    for (const auto& p : m_peers)
        peers.emplace_back(p.first, p.second.socket);
    for (const auto& p : peers) {
        if (*readyCount <= 0)
            break;
        if (read && read->Has(p.second)) {
            --*readyCount;
            ++events;
            ssize_t n = ::recv(p.second, m_recvBuf, static_cast<size_t>(m_recvLen), 0);
            if (n > 0) {
                if (m_owner)
                    m_owner->OnData(m_objectId, p.first, m_recvBuf, static_cast<int>(n));
            } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                if (m_owner) {
                    m_lock->Unlock();
                    m_owner->OnClose(m_objectId, p.first);
                    m_lock->Lock();
                }
                gone.push_back(p.first);
                if (changed)
                    *changed = 1;
            }
        }
        if (*readyCount > 0 && write && write->Has(p.second)) {
            --*readyCount;
            someWritable = true;
        }
    }
    if (someWritable) {
        for (auto it = m_peerQueues.begin(); it != m_peerQueues.end();) {
            if (it->second.empty()) {
                it = m_peerQueues.erase(it);
                continue;
            }
            if (write->Has(it->first))
                events += SendQueue(it->second, false, 1);
            ++it;
        }
    }
    m_lock->Unlock();
    {
        CNewMutexGuard g(m_lock);
        for (int id : gone)
            ClosePeerNow(id);
    }
    return events;
}

int TPTCPServer::PeerQueuedRows(int peerId)
{
    CNewMutexGuard g(m_lock);
    if (m_peers.find(peerId) == m_peers.end())
        return -1;
    const Queue* queue = GetSendQueue(peerId);
    return queue ? static_cast<int>(queue->size()) : 0;
}

ITPObject::Queue* TPTCPServer::GetSendQueue(int peerId)
{
    auto peer = m_peers.find(peerId);
    if (peer == m_peers.end())
        return nullptr;
    auto queue = m_peerQueues.find(peer->second.socket);
    return queue == m_peerQueues.end() ? nullptr : &queue->second;
}

int TPTCPServer::PeerCount()
{
    CNewMutexGuard g(m_lock);
    return static_cast<int>(m_peers.size());
}
