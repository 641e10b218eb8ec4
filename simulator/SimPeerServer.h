#pragma once
// One of the platform's other servers as the simulator serves it (a device
// management, alarm or peripheral-device server): a loopback listener with
// its own sessions, its login, heart-beats, the device requests of the
// devices it manages, or the alarm-scheme subscriptions and alarm reports.
// It can be stopped, started again on the same port, or made mute (it then
// reads everything and answers nothing).
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <asio.hpp>

class CFLMessage;

namespace tolvasim {

class SimPeerSession;

struct SimPeerCounters {
    int loginRequests = 0;   // answered or not
    int logins = 0;          // answered
    int heartbeats = 0;
    int requests = 0;   // device requests answered
    int schemes = 0;    // alarm-scheme subscriptions answered
    std::string options;   // options received: "Name:DevId" joined by ','
};

enum class SimPeerKind { DeviceManagement, Alarm, Peripheral };

class SimPeerServer {
public:
    // owns(deviceId): whether the device is managed by this server.
    SimPeerServer(asio::io_context& io, SimPeerKind kind, std::string id, int port,
                  std::function<bool(const std::string&)> owns);
    ~SimPeerServer();

    int start(std::string& error);   // 0 or -1
    void stop();                     // closes the listener and every session
    void setMute(bool mute) { m_mute = mute; }
    const std::string& id() const { return m_id; }
    int port() const { return m_port; }
    bool listening() const { return m_acceptor.is_open(); }
    const SimPeerCounters& counters() const { return m_counters; }
    // A "cuDeviceStatus" request to every logged-in session; how many got it.
    int deviceStatus(const std::string& deviceId, int status);
    // A "cuPtzNotify" (PTZ taken over by user) to every logged-in session of
    // the device's server; how many got it.
    int ptzNotify(const std::string& deviceId, uint32_t channel, const std::string& user);
    // A "ReportAlarm" request to every logged-in session; how many got it.
    int reportAlarm(const std::string& deviceId, uint32_t channel, uint32_t type, const std::string& alarmId);

    // The answer bytes of one request of a session (empty: none).
    std::string answer(bool& loggedIn, const CFLMessage& request);
    void forget(SimPeerSession* s);

private:
    void accept();
    std::string loginAnswer(bool& loggedIn, const CFLMessage& request);
    int toLoggedIn(const std::string& bytes);

    asio::io_context& m_io;
    SimPeerKind m_kind;
    std::string m_id;
    int m_port;
    std::function<bool(const std::string&)> m_owns;
    asio::ip::tcp::acceptor m_acceptor;
    std::set<std::shared_ptr<SimPeerSession>> m_sessions;
    SimPeerCounters m_counters;
    bool m_mute = false;
    uint32_t m_sessionValues = 0;
    uint32_t m_sequence = 0;
};

} // namespace tolvasim
