// The agent's UDP transport: the socket, the peer it reads, the event thread's
// wait and the datagrams in and out.
#include "sip/ISip.h"
#include "qbx/DPrintLog.h"
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <osipparser2/osip_parser.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace Pavo {

namespace {

bool Resolve(const std::string& ip, int port, sockaddr_in* out)
{
    std::memset(out, 0, sizeof *out);
    out->sin_family = AF_INET;
    out->sin_port = htons(uint16_t(port));
    if (port <= 0 || port > 65535)
        return false;
    if (inet_pton(AF_INET, ip.c_str(), &out->sin_addr) == 1)
        return true;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* res = nullptr;
    if (getaddrinfo(ip.c_str(), nullptr, &hints, &res) != 0 || !res)
        return false;
    out->sin_addr = reinterpret_cast<sockaddr_in*>(res->ai_addr)->sin_addr;
    freeaddrinfo(res);
    return true;
}

} // namespace

int ISip::Listen(int port)
{
    return ListenOn("0.0.0.0", port);
}

int ISip::BindSocket(const char* ip, int port)
{
    // Not inherited by child processes, which would keep the port bound.
    int sock = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    if (sock >= 0 && inet_pton(AF_INET, ip, &addr.sin_addr) == 1 &&
        ::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0)
        return sock;
    if (sock >= 0)
        ::close(sock);
    return -1;
}

int ISip::Install(int sock, const char* ip, int port)
{
    if (sock < 0) {
        QBX_ERROR("sip", "[PXK] ISip::Listen Listen failed, szIp[%s], nPort[%d], nTransport[%d]", ip, port, 17);
        return -1;
    }
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
    std::lock_guard<std::recursive_mutex> guard(m_stack);
    if (m_sock >= 0)
        ::close(m_sock);
    m_sock = sock;
    m_port = ntohs(addr.sin_port);
    m_ip = ip;
    QBX_INFO("sip", "[PXK] ISip::Listen Sip Listen ok, szIp[%s], nPort[%d], nTransport[%d]", ip, m_port, 17);
    return 0;
}

int ISip::ListenOn(const char* ip, int port)
{
    return Install(BindSocket(ip, port), ip, port);
}

int ISip::MoveTo(const char* ip)
{
    std::string before;
    int port = 0;
    {
        std::lock_guard<std::recursive_mutex> guard(m_stack);
        if (!ip || m_sock < 0)
            return -1;
        if (m_ip == ip)
            return 0;
        before = m_ip;
        port = m_port;
        ::close(m_sock);
        m_sock = -1;
    }
    // The closed socket keeps its port until the event thread leaves its wait.
    Wake();
    const auto bindSoon = [port](const char* address) {
        int sock = BindSocket(address, port);
        for (int tries = 0; sock < 0 && tries < 50; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            sock = BindSocket(address, port);
        }
        return sock;
    };
    if (Install(bindSoon(ip), ip, port) == 0)
        return 0;
    Install(bindSoon(before.c_str()), before.c_str(), port);
    return -1;
}

void ISip::Wake()
{
    if (m_wake >= 0) {
        uint64_t one = 1;
        (void)!::write(m_wake, &one, sizeof one);
    }
}

void ISip::SetTrustedPeer(const std::string& peer, int port)
{
    std::string ip = peer;
    in_addr numeric{};
    if (!peer.empty() && inet_pton(AF_INET, peer.c_str(), &numeric) != 1) {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_DGRAM;
        addrinfo* found = nullptr;
        ip.clear();
        if (getaddrinfo(peer.c_str(), nullptr, &hints, &found) == 0 && found) {
            char text[INET_ADDRSTRLEN] = {};
            inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr, text, sizeof text);
            ip = text;
        }
        if (found)
            freeaddrinfo(found);
    }
    std::lock_guard<std::recursive_mutex> guard(m_stack);
    m_peerChecked = true;
    m_trustedPeer = ip;
    m_trustedPort = port;
}

int ISip::SendText(const std::string& text, const Peer& dest)
{
    sockaddr_in addr;
    if (m_sock < 0 || !Resolve(dest.ip, dest.port, &addr))
        return -1;
    ssize_t n = ::sendto(m_sock, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    return n == ssize_t(text.size()) ? 0 : -1;
}

int ISip::Heartbeat()
{
    int sock;
    {
        std::lock_guard<std::recursive_mutex> guard(m_stack);
        RunResends();
        sock = m_sock;
    }
    if (sock < 0) {
        WaitStop(kWaitMs);
        return 1;
    }
    pollfd pfd[2] = {{sock, POLLIN, 0}, {m_wake, POLLIN, 0}};
    const int ready = ::poll(pfd, m_wake >= 0 ? 2 : 1, kWaitMs);
    if (ready > 0 && (pfd[1].revents & POLLIN)) {
        uint64_t count = 0;
        (void)!::read(m_wake, &count, sizeof count);
    }
    if (ready <= 0 || IsStopping() || !(pfd[0].revents & POLLIN))
        return 1;
    static thread_local std::vector<char> buffer(kMaxDatagram + 1);
    sockaddr_in from{};
    socklen_t len = sizeof from;
    ssize_t n = ::recvfrom(sock, buffer.data(), kMaxDatagram, 0, reinterpret_cast<sockaddr*>(&from), &len);
    if (n <= 0)
        return 1;
    char ip[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &from.sin_addr, ip, sizeof ip);
    OnDatagram(buffer.data(), int(n), Peer{ip, ntohs(from.sin_port)});
    return 1;
}

void ISip::Receive(const char* data, int length, const char* ip, int port)
{
    if (data && length > 0 && ip)
        OnDatagram(data, length, Peer{ip, port});
}

void ISip::OnDatagram(const char* data, int length, const Peer& from)
{
    // Keep-alive blank lines carry no message.
    bool blank = true;
    for (int i = 0; i < length && blank; ++i)
        blank = data[i] == '\r' || data[i] == '\n' || data[i] == ' ';
    if (blank)
        return;
    {
        std::lock_guard<std::recursive_mutex> guard(m_stack);
        if (m_peerChecked && (from.ip != m_trustedPeer || from.port != m_trustedPort)) {
            QBX_INFO("sip", "[PXK] ISip::OnDatagram %d bytes from %s:%d dropped: not the call server", length,
                     from.ip.c_str(), from.port);
            return;
        }
    }
    osip_message_t* msg = nullptr;
    if (osip_message_init(&msg) != 0)
        return;
    if (osip_message_parse(msg, data, size_t(length)) != 0 || !msg->from || !msg->to || !msg->call_id || !msg->cseq ||
        !msg->cseq->method || osip_list_size(&msg->vias) < 1) {
        QBX_ERROR("sip", "[PXK] ISip::OnDatagram unparsable SIP message of %d bytes from %s:%d dropped", length,
                  from.ip.c_str(), from.port);
        osip_message_free(msg);
        return;
    }
    if (MSG_IS_RESPONSE(msg))
        OnAnswer(msg, from);
    else
        OnRequest(msg, from);
    osip_message_free(msg);
}

} // namespace Pavo
