#include "SipTestPeer.h"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

UdpPeer::UdpPeer()
{
    m_sock = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_sock, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(m_sock, reinterpret_cast<sockaddr*>(&a), &len);
    m_port = ntohs(a.sin_port);
}

UdpPeer::~UdpPeer()
{
    ::close(m_sock);
}

void UdpPeer::SendTo(int port, const std::string& text)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(port));
    ::sendto(m_sock, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
}

std::string UdpPeer::Receive(int ms, int* fromPort)
{
    pollfd p{m_sock, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0)
        return "";
    char buf[65536];
    sockaddr_in a{};
    socklen_t len = sizeof a;
    ssize_t n = ::recvfrom(m_sock, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&a), &len);
    if (fromPort)
        *fromPort = ntohs(a.sin_port);
    return n > 0 ? std::string(buf, size_t(n)) : "";
}

std::string UdpPeer::ReceiveStarting(const std::string& prefix, int ms)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        int left = int(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
        if (left <= 0)
            return "";
        std::string text = Receive(left);
        if (text.compare(0, prefix.size(), prefix) == 0)
            return text;
    }
}

CollectingListener::~CollectingListener()
{
    for (auto* p : m_packets)
        p->release();
}

void CollectingListener::SetOnPacket(std::function<void(Pavo::CSIPPacket*)> hook)
{
    std::lock_guard<std::mutex> g(m_hookMutex);
    m_onPacket = std::move(hook);
}

int CollectingListener::OnSipEvent(Pavo::CSIPPacket* packet, void*)
{
    std::function<void(Pavo::CSIPPacket*)> hook;
    {
        std::lock_guard<std::mutex> g(m_hookMutex);
        hook = m_onPacket;
    }
    if (hook)
        hook(packet);
    packet->addref();
    std::lock_guard<std::mutex> g(m_mutex);
    m_packets.push_back(packet);
    m_cv.notify_all();
    return 0;
}

Pavo::CSIPPacket* CollectingListener::WaitFor(const std::function<bool(Pavo::CSIPPacket*)>& pred, int ms)
{
    std::unique_lock<std::mutex> g(m_mutex);
    Pavo::CSIPPacket* found = nullptr;
    m_cv.wait_for(g, std::chrono::milliseconds(ms), [&] {
        for (auto* p : m_packets)
            if (pred(p)) {
                found = p;
                return true;
            }
        return false;
    });
    return found;
}

size_t CollectingListener::Count()
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_packets.size();
}

std::string HeaderOf(const std::string& text, const std::string& name)
{
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find("\r\n", pos);
        if (eol == std::string::npos || eol == pos)
            return "";
        std::string line = text.substr(pos, eol - pos);
        size_t colon = line.find(':');
        if (colon != std::string::npos && colon == name.size() && strncasecmp(line.c_str(), name.c_str(), colon) == 0) {
            size_t v = line.find_first_not_of(' ', colon + 1);
            return v == std::string::npos ? "" : line.substr(v);
        }
        pos = eol + 2;
    }
    return "";
}

std::string BodyOf(const std::string& text)
{
    size_t blank = text.find("\r\n\r\n");
    return blank == std::string::npos ? "" : text.substr(blank + 4);
}
