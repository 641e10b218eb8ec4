#include "transport/AX_API/TPUDPServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {
// "%d.%d.%d.%d" with a first number of 224 to 239.
bool isGroupText(const char* text)
{
    int a, b, c, d;
    char tail;
    if (sscanf(text, "%d.%d.%d.%d%c", &a, &b, &c, &d, &tail) != 4)
        return false;
    return a >= 224 && a <= 239;
}

std::string addressKey(const sockaddr_storage& a, socklen_t len)
{
    if (a.ss_family == AF_INET) {
        const sockaddr_in* v = reinterpret_cast<const sockaddr_in*>(&a);
        return std::string(reinterpret_cast<const char*>(&v->sin_addr), 4) +
               std::string(reinterpret_cast<const char*>(&v->sin_port), 2);
    }
    if (a.ss_family == AF_INET6) {
        const sockaddr_in6* v = reinterpret_cast<const sockaddr_in6*>(&a);
        return std::string(reinterpret_cast<const char*>(&v->sin6_addr), 16) +
               std::string(reinterpret_cast<const char*>(&v->sin6_port), 2);
    }
    return std::string(reinterpret_cast<const char*>(&a), len);
}
} // namespace

TPUDPServer::~TPUDPServer()
{
    CNewMutexGuard g(m_lock);
    CloseLocked();
}

int TPUDPServer::Listen(const char* address, int port, int reuse)
{
    CNewMutexGuard g(m_lock);
    bool group = false;
    if (address && *address) {
        if (AX_ResolveAddress(&m_remote, address, port, &m_remoteLen) != 0)
            return TP_ERROR;
        if (m_remote.ss_family == AF_INET && isGroupText(address)) {
            group = true;
            if (AX_ResolveAddress(&m_remote, "0.0.0.0", port, &m_remoteLen) != 0)
                return TP_ERROR;
        }
    } else if (AX_ResolveAddress(&m_remote, "0.0.0.0", port, &m_remoteLen) != 0) {
        return TP_ERROR;
    }
    if (m_socket < 0) {
        m_socket = ::socket(m_remote.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (m_socket < 0)
            return TP_ERROR;
    }
    int r = reuse & 0xFF;
    if (setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &r, sizeof r) != 0 || !PrepareSocket(m_socket, true) ||
        ::bind(m_socket, reinterpret_cast<sockaddr*>(&m_remote), m_remoteLen) != 0) {
        CloseLocked();
        return TP_ERROR;
    }
    m_joined = false;
    if (group) {
        ip_mreq mreq{};
        inet_pton(AF_INET, address, &mreq.imr_multiaddr);
        mreq.imr_interface.s_addr = htonl(INADDR_ANY);
        m_joined = setsockopt(m_socket, IPPROTO_IP, IP_ADD_MEMBERSHIP, &mreq, sizeof mreq) == 0;
    }
    return m_socket;
}

int TPUDPServer::Close()
{
    CNewMutexGuard g(m_lock);
    return CloseLocked();
}

int TPUDPServer::CloseLocked()
{
    const int r = CloseSocket();
    m_peers.clear();
    m_keys.clear();
    return r;
}

int TPUDPServer::ClosePeer(int peerId)
{
    CNewMutexGuard g(m_lock);
    auto it = m_peers.find(peerId);
    if (it == m_peers.end())
        return TP_UNKNOWN_PEER;
    m_keys.erase(addressKey(it->second.address, it->second.length));
    m_peers.erase(it);
    return 0;
}

int TPUDPServer::SendNow(int peerId, const char* data, int length)
{
    auto it = m_peers.find(peerId);
    if (it == m_peers.end())
        return TP_UNKNOWN_PEER;
    if (m_socket < 0)
        return TP_ERROR;
    if (!data || length <= 0)
        return 0;
    ssize_t n = ::sendto(m_socket, data, static_cast<size_t>(length), MSG_NOSIGNAL,
                         reinterpret_cast<const sockaddr*>(&it->second.address), it->second.length);
    return n < 0 ? TP_ERROR : static_cast<int>(n);
}

int TPUDPServer::PeerKey(const sockaddr_storage& from, socklen_t length, bool unlockForOwner)
{
    std::string k = addressKey(from, length);
    auto it = m_keys.find(k);
    if (it != m_keys.end())
        return it->second;
    if (!m_owner)
        return -1;
    int key = ++m_nextKey;
    char text[46] = {0};
    int port = 0;
    AX_AddressToText(&port, reinterpret_cast<const sockaddr*>(&from), length, text);
    if (unlockForOwner)
        m_lock->Unlock();
    int refused = m_owner->onConnect(m_objectId, key, text, port);
    if (unlockForOwner)
        m_lock->Lock();
    // A refused sender is not kept; its datagram still goes to the owner.
    if (refused != 0)
        return key;
    m_peers[key] = TPPeer{from, length, -1, key};
    m_keys[k] = key;
    return key;
}

int TPUDPServer::Poll()
{
    return PollDatagrams();
}

int TPUDPServer::ProcessFdSets(int* readyCount, TPFdSet* read, TPFdSet*, int* changed)
{
    return ProcessDatagrams(readyCount, read, changed);
}

void TPUDPServer::TakeDatagram(const sockaddr_storage& from, socklen_t length, int size, bool inPoll, int* changed)
{
    if (!m_owner)
        return;
    const size_t peers = m_peers.size();
    const int key = PeerKey(from, length, inPoll);
    if (changed && m_peers.size() != peers)
        *changed = 1;
    // Poll lets the lock go for the owner, who may have left meanwhile.
    if (key >= 0 && m_owner)
        m_owner->OnData(m_objectId, key, m_recvBuf, size);
}
