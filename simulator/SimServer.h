#pragma once
#include <atomic>
// The simulated central management server: a loopback listener, its client
// sessions, and the commands of its operator (standard input).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <asio.hpp>

#include "simulator/SimAnswers.h"
#include "simulator/SimCallServer.h"
#include "simulator/SimConfig.h"
#include "simulator/SimCredentials.h"
#include "simulator/SimListenSocket.h"
#include "simulator/SimOrg.h"
#include "simulator/SimPeerServer.h"

namespace tolvasim {

class SimSession;

class SimServer final : private SimUserDirectory {
public:
    SimServer(const SimConfig& cfg, SimOrg& org);
    ~SimServer();

    // Binds 127.0.0.1 on the configured port (0: a free one); 0 or -1.
    int listen(std::string& error);
    int port() const { return m_port; }
    asio::io_context& io() { return m_io; }
    // Runs until stop(); call on one thread.
    void run();
    void stop();

    // One operator command line (see tolva-sim --help); the reply line.
    // Runs on the io thread.
    std::string command(const std::string& line);

    // Session events printed for the operator.
    void event(const std::string& text);

    SimAnswers& answers() { return m_answers; }
    // While held, requests other than login and logout get no answer; while
    // kept, their answers wait for "hold off" and then go out in order.
    bool holding() const { return m_hold == HoldDrop; }
    bool keeping() const { return m_hold == HoldKeep; }
    // Heartbeats read and counted, answered or not (the session stays open).
    bool heartbeatsSilent() const { return m_heartbeatsSilent; }
    const SimConfig& config() const { return m_cfg; }
    // Requests of op seen so far, this one included.
    uint32_t countRequest(uint32_t op) { return ++m_requestCounts[op]; }
    void forget(SimSession* s);

    // A function message (cuFunMessage) as sent to one session.
    std::string funMessage(SimSession& s, int code, const std::string& msg1, const std::string& msg2, uint64_t param1,
                           uint64_t param2);
    // With --user-states, tells the other logged-in sessions that a user logged in, or
    // logged out with no session of that user left (cuFunMessage 400 and 401, the user's id first).
    void tellUserState(SimSession& about, uint32_t userId, bool loggedIn);
    // A "notify" carrying an organisation document.
    std::string treeNotify(SimSession& s, const std::string& xml);

private:
    bool online(uint32_t userId) override;
    int deliver(uint32_t userId, const std::function<std::string(SimSessionState&)>& make) override;
    void accept();
    // Closes logged-in sessions silent for longer than their keep-alive time.
    void sweep();
    int broadcast(const std::function<std::string(SimSession&)>& make);
    std::string orgChange(const std::vector<std::string>& args);
    // "peer ID stop|start|mute|unmute|status" and "peer ID device-status DEV STATUS".
    std::string callServerCommand(const std::vector<std::string>& a);
    std::string peerCommand(const std::vector<std::string>& args);
    // "demo alarm|face|behaviour|tracking|count ...": the demo site's devices send their events.
    std::string demoCommand(const std::vector<std::string>& args);
    // "ports": the port of every side server, as the lists and answers name them.
    std::string portsReport() const;
    SimPeerServer* peer(const std::string& id);

    SimConfig m_cfg;
    std::map<uint32_t, uint32_t> m_requestCounts;
    SimOrg& m_org;
    SimCredentials m_creds;
    SimServerPorts m_ports;
    SimAnswers m_answers;
    asio::io_context m_io;
    asio::ip::tcp::acceptor m_acceptor;
    asio::steady_timer m_sweep;
    int m_port = 0;
    uint32_t m_sessionNumbers = 0;
    std::set<std::shared_ptr<SimSession>> m_sessions;
    enum { HoldOff, HoldDrop, HoldKeep };
    std::atomic<int> m_hold{HoldOff};
    std::atomic<bool> m_heartbeatsSilent{false};
    std::vector<std::unique_ptr<SimPeerServer>> m_peers;
    std::unique_ptr<SimCallServer> m_callServer;
    SimListenSocket m_deviceGateway;
};

} // namespace tolvasim
