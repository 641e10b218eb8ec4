#pragma once
// One of the platform's other servers as the simulator serves it (a device
// management, alarm, peripheral-device or picture server): a loopback listener with
// its own sessions, its login, heart-beats, the device requests of the
// devices it manages, or the alarm-scheme subscriptions and alarm reports.
// It can be stopped, started again on the same port, or made mute (it then
// reads everything and answers nothing).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <asio.hpp>

#include "protocol/messages/CuTrafficViolation.h"
#include "simulator/SimPictureSender.h"

class CFLMessage;

namespace tolvasim {

class SimPeerSession;
class SimPictureSender;

struct SimPeerCounters {
    int loginRequests = 0; // answered or not
    int logins = 0;        // answered
    std::string loginName; // client name of the last device-server login
    int loginWaitMs = -1;  // from the accept of the last login's connection to its login request
    int heartbeats = 0;
    int requests = 0;      // device requests answered
    int schemes = 0;       // alarm-scheme subscriptions answered
    int statusQueries = 0; // device status lists answered (picture server)
    std::string options;   // options received: "Name:DevId" joined by ','
    int pictureStarts = 0; // picture sessions started (picture server)
    int pictureStops = 0;
    std::string subscriptions; // traffic subscriptions: "flag1:type" joined by ','
    std::string commands;      // peripheral commands: "operation:DeviceId:Type:Start:End" joined by ','
};

enum class SimPeerKind { DeviceManagement, Alarm, Peripheral, Picture };

class SimPeerServer {
public:
    // owns(deviceId): whether the device is managed by this server.
    SimPeerServer(asio::io_context& io, SimPeerKind kind, std::string id, int port,
                  std::function<bool(const std::string&)> owns);
    ~SimPeerServer();

    // Listens on the loopback address (the first start's, kept for restarts): 0 or -1.
    int start(const std::string& address, std::string& error);
    int start(std::string& error) { return start(m_address, error); }
    void stop(); // closes the listener and every session
    void setMute(bool mute) { m_mute = mute; }
    // How environment queries are answered: 0 as usual, 1 refused (404),
    // 2 with a large body that does not read, 3 with an empty ability item.
    void setEnvAnswer(int mode) { m_envAnswer = mode; }
    // A login request that came this long after its connection was accepted.
    void noteLoginWait(int ms) { m_counters.loginWaitMs = ms; }
    const std::string& id() const { return m_id; }
    int port() const { return m_port; }
    bool listening() const { return m_acceptor.is_open(); }
    const SimPeerCounters& counters() const { return m_counters; }
    // A "cuDeviceStatus" request (a picture server's "internalDeviceStatus") to
    // every logged-in session; how many got it.
    int deviceStatus(const std::string& deviceId, int status);
    // A "cuPtzNotify" (PTZ taken over by user) to every logged-in session of
    // the device's server; how many got it.
    int ptzNotify(const std::string& deviceId, uint32_t channel, const std::string& user);
    // A "ReportAlarm" request to every logged-in session; how many got it.
    int reportAlarm(const std::string& deviceId, uint32_t channel, uint32_t type, const std::string& alarmId,
                    const std::string& message = "simulated alarm");
    // A face-recognition "ReportAlarm" with face block and pictures (SimFaceAlarm.cpp).
    int ivsFaceAlarm(const std::string& deviceId, uint32_t channel, uint32_t candidates);

    // Picture-server notifications to every logged-in session; how many got it.
    // The checkpoint alarm of a device's channel position and violation code; its six
    // picture paths name the picture server 127.0.0.1:picPort.
    int dpAlarm(const std::string& deviceId, uint32_t channelNo, uint32_t type, uint16_t picPort = 9000);
    int wantedAlarm(const std::string& deviceId, uint32_t channelNo, const std::string& message);
    // A "ParkingStatusNotify" option of one place on channel text chnlNo.
    int parkingNotify(const std::string& deviceId, const std::string& chnlNo, const std::string& plate);
    // A "cuOption" request of the name and parameters.
    int optionNotify(const std::string& name, const std::vector<std::pair<std::string, std::string>>& params);
    // A "NotifyPoliceSurvery" of the given document text.
    int policeSurvey(uint32_t operateType, const std::string& data);
    // A "cuMfAlarm" of a device's channel number at the given time (seconds).
    int mfAlarm(const std::string& deviceId, uint32_t channelNo, uint32_t type, uint32_t time);
    // A "ReportServerStatus" of the server itself.
    int reportServerStatus();
    // A "generalJsonTransport" request carrying the text as it is.
    int jsonNotify(const std::string& json);
    // A "TolvaTTrafficFlow" report of a channel.
    int trafficFlow(const std::string& channelId, const std::string& direct, int interval, int type, int64_t time);
    // A "devTrafficFlow" of a channel with lanes lanes (lane i of detector i
    // and volume 10 * i, from 1).
    int devTrafficFlow(const std::string& channelId, const std::string& direct, int lanes);
    // A "reportSpanTestInfo" of a section measurement of a car.
    int spanTest(const std::string& areaId, const std::string& carNum, int avgSpeed);
    // A "CU_FaceRecognitionAlarm" of a device carrying the JSON text as it is.
    int faceAlarm(const std::string& deviceId, const std::string& json);
    size_t violations() const { return m_violations.size(); }
    // An "AllDeviceStatus" of (device id, status) pairs.
    int allDeviceStatus(const std::vector<std::pair<std::string, uint32_t>>& states);
    // A "mcdReportDevData" of a meter: its id and items of seven texts each
    // (text, text, 64-bit value, number, number, data, text).
    int meterData(const std::string& id, const std::vector<std::vector<std::string>>& items);
    // A "cuEnvReport" of the peripheral-device server.
    int envReport(const std::string& id, uint32_t devtype, uint32_t subType, const std::string& message, int64_t time);
    // The status that answers the picture server's requests (200: served as usual).
    void setPictureStatus(int status) { m_pictureStatus = status; }
    size_t pictureSessions() const { return m_pictures.size(); }
    // Held, the answers to picture requests wait for release (sent to every
    // logged-in session then); how many were sent.
    void holdPictureAnswers() { m_holdPictures = true; }
    int releasePictureAnswers();
    // Car sets of the picture sessions: n more now on each; the options of
    // sessions open and to come; how many sets were sent in all.
    int carBurst(int n);
    void setCarOptions(const SimCarSetOptions& options);
    const SimCarSetOptions& carOptions() const { return m_carOptions; }
    uint64_t carSetsSent() const;

    // Alarm server: a "cuTransferAlarm" of an alarm handed on by user, a
    // "cuFunMessage" 529 (an alarm handled by user elsewhere) and a
    // "peccancyAlarm", each to every logged-in session; how many got it.
    int transferAlarm(const std::string& deviceId, uint32_t channel, uint32_t type, const std::string& alarmId,
                      const std::string& user);
    int alarmDealt(const std::string& alarmId, const std::string& user, const std::string& memo);
    int peccancyAlarm(const std::string& driverId, uint32_t speed, uint32_t limit);
    // The alarm server's own "peer ID ..." commands (SimPeerServerAlarm.cpp);
    // false when a[2] is none of them.
    bool alarmCommand(const std::vector<std::string>& a, std::string& reply);

    // Alarm server: rate report alarms a second for seconds (SimAlarmStorm.cpp),
    // at most 5000 a second for 60 s; a new storm replaces a running one.
    bool startStorm(const std::string& deviceId, uint32_t channel, uint32_t type, uint32_t rate, uint32_t seconds);
    void stopStorm();
    uint64_t stormSent() const { return m_stormSent; }
    bool stormRunning() const { return m_storm != nullptr; }

    // The answer bytes of one request of a session (empty: none); a large
    // request's body comes apart.
    std::string answer(bool& loggedIn, const CFLMessage& request, const char* largeBody = nullptr, int largeLength = 0);
    void forget(SimPeerSession* s);

private:
    void accept();
    std::string loginAnswer(bool& loggedIn, const CFLMessage& request);
    std::string statusListAnswer(const CFLMessage& request);
    std::string pictureAnswer(bool loggedIn, const CFLMessage& request);
    // The alarm queries, confirmations, transfers and options of the alarm
    // server; empty when the operation is none of its.
    std::string alarmAnswer(bool loggedIn, const CFLMessage& request);
    std::string alarmOption(const CFLMessage& request);
    // Door, alarm-host, power-grid and meter requests and the environment queries.
    std::string peripheralAnswer(bool loggedIn, const CFLMessage& request);
    // Traffic violations written, read back by their id.
    std::string violationAnswer(const CFLMessage& request);
    // The servers-status document: this server, of the given code and kind.
    std::string statusDocument(int32_t code, int32_t type) const;
    int internalDeviceStatus(const std::string& id, int status);
    int toLoggedIn(const std::string& bytes);

    asio::io_context& m_io;
    SimPeerKind m_kind;
    std::string m_id;
    int m_port;
    std::string m_address = "127.0.0.1";
    std::function<bool(const std::string&)> m_owns;
    asio::ip::tcp::acceptor m_acceptor;
    std::set<std::shared_ptr<SimPeerSession>> m_sessions;
    SimPeerCounters m_counters;
    bool m_mute = false;
    int m_envAnswer = 0;
    uint32_t m_sessionValues = 0;
    uint32_t m_sequence = 0;
    int m_pictureStatus = 200;
    bool m_holdPictures = false;
    std::vector<std::string> m_heldPictures;
    uint32_t m_pictureSessions = 0;
    std::map<uint32_t, std::shared_ptr<SimPictureSender>> m_pictures;
    SimCarSetOptions m_carOptions;
    uint64_t m_closedCarSets = 0;
    std::map<std::string, CuTrafficViolation> m_violations;
    // Alarms reported so far (the store the alarm queries read), requests
    // served by operation (or option name), and the status of refusals.
    struct StoredAlarm {
        std::string deviceId, alarmId;
        uint32_t channel = 0, type = 0, level = 0;
        int64_t time = 0;
    };
    std::vector<StoredAlarm> m_alarms;
    std::map<std::string, int> m_alarmRequests;
    std::string m_alarmLast;
    // The deal-with state bit of the last alarm update (its level field).
    uint32_t m_alarmDeal = 0;
    int m_alarmStatus = 200;
    uint32_t m_violationIds = 0;
    std::shared_ptr<asio::steady_timer> m_storm;
    uint64_t m_stormSent = 0;
};

} // namespace tolvasim
