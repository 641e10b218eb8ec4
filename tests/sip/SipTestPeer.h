#pragma once
// Test helpers: a UDP peer on loopback that sends hand-written SIP text and
// reads what arrives, and a listener that collects the SIP thread's packets.
#include "sip/CSIPPacket.h"
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class UdpPeer {
public:
    UdpPeer();
    ~UdpPeer();
    int Port() const { return m_port; }
    void SendTo(int port, const std::string& text);
    // Next datagram within ms, "" on time-out; from() gives its sender port.
    std::string Receive(int ms, int* fromPort = nullptr);
    // Next datagram whose text starts with prefix, skipping others.
    std::string ReceiveStarting(const std::string& prefix, int ms);

private:
    int m_sock = -1;
    int m_port = 0;
};

class CollectingListener : public Pavo::ISipEvent {
public:
    ~CollectingListener() override;
    int OnSipEvent(Pavo::CSIPPacket* packet, void* user) override;
    // Waits for a packet matching pred; null on time-out. The listener keeps its reference.
    Pavo::CSIPPacket* WaitFor(const std::function<bool(Pavo::CSIPPacket*)>& pred, int ms);
    size_t Count();
    // Runs on the SIP thread for every packet, before it is stored; set from
    // the test's thread while that thread runs.
    void SetOnPacket(std::function<void(Pavo::CSIPPacket*)> hook);

private:
    std::mutex m_hookMutex;
    std::function<void(Pavo::CSIPPacket*)> m_onPacket;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<Pavo::CSIPPacket*> m_packets;
};

// The header value of name in SIP text ("" when absent), matched case-insensitively.
std::string HeaderOf(const std::string& text, const std::string& name);
// Body after the blank line.
std::string BodyOf(const std::string& text);
