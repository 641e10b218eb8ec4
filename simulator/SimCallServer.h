#pragma once
// The simulated call server: a SIP peer on loopback UDP that accepts every
// registration (or, when challenging, those whose digest answers for its
// account), answers JSON requests in MESSAGE bodies and answers calls with the
// channel lines the client reads.
#include "sip/ISip.h"
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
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
    int challenges() const { return m_challenges; }
    void setMute(bool mute) { m_mute = mute; }
    // REGISTERs must answer a digest challenge of realm for user and
    // password; an empty user accepts every registration again.
    void setChallenge(const std::string& realm, const std::string& user, const std::string& password);
    int OnSipEvent(Pavo::CSIPPacket* packet, void* user) override;

private:
    bool authorized(const Pavo::CSIPRegRequest* reg);
    void answerMessage(Pavo::CSIPPacket* request);
    void answerInvite(Pavo::CSIPPacket* request);
    std::unique_ptr<Pavo::ISip> m_sip;
    std::atomic<int> m_registrations{0};
    std::atomic<int> m_challenges{0};
    std::atomic<bool> m_mute{false};
    std::mutex m_mutex; // the account and the nonces handed out
    std::string m_realm, m_user, m_password;
    std::deque<std::string> m_nonces;
};

} // namespace tolvasim
