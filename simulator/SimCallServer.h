#pragma once
// The simulated call server: a SIP peer on loopback UDP that accepts every
// registration, answers JSON requests in MESSAGE bodies and answers calls
// with the channel lines the client reads.
#include "platform/sip/ISip.h"
#include <atomic>
#include <memory>
#include <string>

namespace tolvasim {

class SimCallServer : public Pavo::ISipEvent {
public:
    SimCallServer();
    ~SimCallServer() override;
    // Listens on 127.0.0.1:port (0 picks one); 0 on success.
    int start(int port);
    int port() const;
    int registrations() const { return m_registrations; }
    void setMute(bool mute) { m_mute = mute; }
    int OnSipEvent(Pavo::CSIPPacket* packet, void* user) override;

private:
    void answerMessage(Pavo::CSIPPacket* request);
    void answerInvite(Pavo::CSIPPacket* request);
    std::unique_ptr<Pavo::ISip> m_sip;
    std::atomic<int> m_registrations{0};
    std::atomic<bool> m_mute{false};
};

} // namespace tolvasim
