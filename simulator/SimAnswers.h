#pragma once
// What the simulated central server answers to each client request: the
// bytes of the answer, built with the protocol's own message classes.
#include "simulator/SimFtpServer.h"
#include "simulator/SimMapServer.h"
#include "simulator/SimMediaServer.h"
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "simulator/SimConfig.h"
#include "simulator/SimCredentials.h"
#include "simulator/SimGroupTable.h"
#include "simulator/SimOrg.h"

class CFLMessage;
class CFLMessageResponse;
class UrlHelper;

namespace tolvasim {

// Per-connection state the answers read and change.
struct SimSessionState {
    bool loggedIn = false;
    bool digest = false; // opened with the digest login
    uint32_t headerSession = 0;
    std::chrono::steady_clock::time_point lastSeen; // login or last request
    std::string user;                               // the logged-in user, owner of its stored files
    uint32_t userId = 0;                            // its account's id
    std::string peerHost;                           // the client's address, for the requests sent to it
    int peerPort = 0;
};

// Unit type the simulator names as the sender of its own requests.
const uint32_t kSimServerUnit = 1;

// Ports of the other servers the server list names (the device management,
// alarm and peripheral-device servers are served, the others not yet).
struct SimServerPorts {
    int dms = 0, dms2 = 0, alarm = 0, picture = 0, peripheral = 0, call = 0, mediaGateway = 0, deviceGateway = 0,
        ftp = 0;
};

// The logged-in sessions as the answers see them.
class SimUserDirectory {
public:
    virtual bool online(uint32_t userId) = 0;
    // Sends what make builds (nothing when empty) to every logged-in session
    // of the user; the number of sessions reached.
    virtual int deliver(uint32_t userId, const std::function<std::string(SimSessionState&)>& make) = 0;

protected:
    ~SimUserDirectory() = default;
};

class SimAnswers {
public:
    SimAnswers(const SimConfig& cfg, SimCredentials& creds, SimOrg& org, const SimServerPorts& ports);

    // The bytes to send back for one request (empty: no answer). body is the
    // request's body, whether it came in the message or apart (a large one).
    std::string answer(SimSessionState& s, const CFLMessage& request, const char* body, int bodyLength);

    // A message ready to send: its header followed by the body, which may be
    // longer than the codec's own body buffer.
    static std::string encode(CFLMessage& m, const std::string& body, int contentType);
    static std::string encode(CFLMessageResponse& r);
    // The step of a clock-exchange message; -1 when it has none.
    static int syncStepOf(const CFLMessage& answer);

    // The server-list body of one server type ("<X>List" with its servers).
    std::string serverList(uint32_t type) const;

    void setDirectory(SimUserDirectory* d) { m_directory = d; }
    SimUserDirectory* directory() const { return m_directory; }
    const SimCredentials& credentials() const { return m_creds; }
    // Video shares received ("shareVideo"), and the body of the last one.
    void noteShare(const std::string& body);
    std::string shareReport() const;
    void noteTalkLog(const std::string& body);
    std::string talkLogReport() const;
    // Login requests received by kind: plain (auth 0), with a password in
    // clear text among them, pre-login and digest.
    std::string loginReport() const;
    // "ok lookups" and "mode<N>=<count>" for each query mode seen, in order.
    std::string lookupReport() const;

    // Sequence numbers of the requests the server sends.
    uint32_t nextSequence() { return ++m_sequence; }
    // A clock-exchange request ("syncTime") of a step, with the server's time.
    std::string syncTimeRequest(const SimSessionState& s, uint32_t step);
    // A video-lock notice ("CU_VideoLockNotify") of a camera ("device$index")
    // with its operator type.
    std::string videoLockNotify(const SimSessionState& s, const std::string& camera, uint32_t operatorType);

    // Base64 of the zlib-compressed text, as compressed trees travel.
    static std::string packTree(const std::string& xml);
    static std::string packTreeOnce(const std::string& xml);
    // Trees from this size on are kept packed.
    static const size_t kKeptPackBytes = size_t(1) << 20;

    // A bodiless answer of a status.
    static std::string status(const CFLMessage& request, int code, const char* reason);

    // What the answers of the group files read.
    const SimConfig& config() const { return m_cfg; }
    SimOrg& org() { return m_org; }
    const SimServerPorts& ports() const { return m_ports; }
    // The picture side's FTP server, started on first use; true when it runs.
    bool ensureFtp() { return m_ftp.Ensure(); }
    // The map server, started on first use; its port, or -1.
    int ensureMap() { return m_map.Ensure(m_creds, m_org, m_cfg.mapLayoutFile, m_cfg.mapRefuseLogin); }
    // The FTP server's port, reserved before it runs; -1 when none is free.
    int reserveFtp() { return m_ftp.Reserve(); }
    // Session number of a new media (video, talk, playback) session.
    uint32_t nextMediaSession() { return ++m_mediaSessions; }
    // The media gateway's port, reserved before the media server runs; -1 when none is free.
    int reserveMediaFront() { return m_media.ReserveFront(); }
    bool killMedia() { return m_media.Kill(); }
    bool pauseMedia(bool paused) { return m_media.Pause(paused); }
    // True when the camera id ("device$kind$index") names a device of the organisation.
    bool knownCamera(const std::string& camera) const;
    // The device management server of a device: the devices of the
    // organisation alternate between "dms-01" and "dms-02".
    std::string dmsOf(const std::string& deviceId) const;
    // Whether the peripheral-device server "pes-01" holds the device (alarm
    // hosts and the other peripheral device types).
    bool pesHolds(const std::string& deviceId) const;

private:
    // A request of the server to the session's client, with a key=value body.
    std::string serverRequest(const SimSessionState& s, uint32_t op, UrlHelper& keys);
    // The answer of a logged-in session's request: the function of its
    // operation in the table, else the empty answer of its class.
    std::string serve(SimSessionState& s, const CFLMessage& request, const char* body, int bodyLength);
    // Puts the answers kept in this file into the table.
    void addOwnAnswers();
    std::string emptyAnswer(const CFLMessage& request);
    std::string ptzArrange(const CFLMessage& request);
    std::string heartbeat(const CFLMessage& request);
    std::string serverListAnswer(const CFLMessage& request);
    std::string devDms(const CFLMessage& request);
    std::string funMessage(const CFLMessage& request);
    std::string video(const CFLMessage& request);
    std::string syncTime(const CFLMessage& request);
    std::string deviceSyncTime(const CFLMessage& request);
    static std::string areaInfo(const CFLMessage& request);
    std::string login(SimSessionState& s, const CFLMessage& request);
    std::string loginAnswer(const CFLMessage& request, int status, const char* reason, const SimSessionState* s,
                            const std::string& nonce);
    std::string registerPeer(SimSessionState& s, const CFLMessage& request);
    std::string orgTree(const CFLMessage& request);
    std::string devTree(const CFLMessage& request, const char* body, int bodyLength);
    std::string devTreeEx(const CFLMessage& request, const char* body, int bodyLength);
    // Live talk, playback, record calendar and presets of a known camera.
    std::string media(const CFLMessage& request);
    // Listing answers: TV walls, domains, people counts.
    std::string lists(const CFLMessage& request);
    // Files by type: the device-status file.
    std::string file(const CFLMessage& request);
    // The users and their online state, type 101 ("UserOrgTree").
    std::string userOrgFile(const CFLMessage& request);
    std::string changePassword(SimSessionState& s, const CFLMessage& request);
    // Files each user keeps on the server ("favorite.xml" and the like).
    std::string loadData(SimSessionState& s, const CFLMessage& request, const char* body, int bodyLength);
    std::string saveData(const SimSessionState& s, const CFLMessage& request, const char* body, int bodyLength);

    const SimConfig& m_cfg;
    SimCredentials& m_creds;
    SimOrg& m_org;
    const SimServerPorts& m_ports;
    SimGroupTable m_groups;
    SimMediaServer m_media;
    SimFtpServer m_ftp;
    SimMapServer m_map;
    uint32_t m_headerSessions = 0;
    uint32_t m_mediaSessions = 0;
    uint32_t m_sequence = 0;
    // User name and file name to the file's bytes.
    std::map<std::pair<std::string, std::string>, std::string> m_userFiles;
    SimGroupFn m_sampleFile = nullptr;
    SimUserDirectory* m_directory = nullptr;
    size_t m_shares = 0;
    std::string m_lastShare;
    size_t m_talkLogs = 0;
    std::string m_lastTalkLog;
    size_t m_plainLogins = 0, m_clearPasswords = 0, m_preLogins = 0, m_digestLogins = 0;
    // Device-server lookups by their query mode (the "reserved" key).
    std::map<int, size_t> m_lookupModes;
};

// Statuses of the central server used here.
enum SimStatus {
    SIM_NO_USER_NAME = 423,
    SIM_PASSWORD_INVALID = 424,
    SIM_NO_SESSION = 428,
    SIM_INVALID_CAMERA_ID = 431,
    SIM_NO_DEVICE = 432,
    SIM_UNAUTHORIZED = 443,
};

} // namespace tolvasim
