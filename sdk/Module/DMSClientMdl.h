#pragma once
// Client of the device management servers of one server-list entry
// ("pDmsMdl"): its sessions, their login, 15000 ms heart-beats and 60000 ms
// reconnects, the device requests sent on them and the answers matched on
// the module thread.
#include "sdk/Module/ServerClientMdl.h"
#include "sdk/Module/DMSClientSession.h"
#include <atomic>
#include <map>
#include <mutex>
#include <string>

class CFLMessage;
class CFLMessageRequest;
class CuOptionBody;

namespace Pavo {

class SeverChangeNotifyMsg;

class DMSClientMdl : public ServerClientMdl {
public:
    static const int kHeartbeatPeriodMs = 15000;
    static const int kReconnectPeriodMs = 60000;

    explicit DMSClientMdl(PavoEntityImpl* entity);
    const char* GetObjInfo() const override { return "DMSClientMdl"; }

    int StopMdl() override;
    void OnTimer(int timerId) override;

    // A message that a session's assembler framed (module thread).
    void OnSessionMessage(DMSClientSession* session, CFLMessage* message, const char* body, int bodyLength);

    // Any thread: whether the server's login was answered.
    bool IsLoggedIn(const std::string& serverId) const;

protected:
    ~DMSClientMdl() override;
    int DealWithOneRequest(PavoMessage* msg) override;
    int DealWithOneResponse(PavoMessage* msg) override
    {
        (void)msg;
        return 0;
    }
    int DealWithOneNotify(PavoMessage* msg) override;
    int DealWithSendJson(PavoMessage* msg) override;

private:
    void AddServer(SeverChangeNotifyMsg* change);
    void RemoveServer(const std::string& serverId);
    int OnDmsReconnect(PavoMessage* msg);
    void OnConnectionLost(PavoMessage* msg);
    void OnAnswer(DMSClientSession* session, CFLMessage* message, const char* body, int bodyLength);
    void OnServerRequest(DMSClientSession* session, CFLMessage* message, const char* body, int bodyLength);
    void OnLoginAnswer(CFLMessage* message, PavoMessage* parked);
    void StartHBTimer();
    void StartReconTimer();
    void Notify(PavoModule* target, int cmd);
    // Sends req under a new sequence and parks msg under it when sent; the send result.
    int Send(DMSClientSession* session, CFLMessageRequest* req, PavoMessage* msg);
    // The same with a separate body.
    int SendWithData(DMSClientSession* session, CFLMessageRequest* req, const char* body, int length, PavoMessage* msg);
    // Sent without parking; 0 whatever the send gave.
    int SendUnparked(DMSClientSession* session, CFLMessageRequest* req);
    int SendPtz(DMSClientSession* session, PavoMessage* msg);
    // Zoom, focus and iris, absolute position, lock, preset and cruise-save requests.
    int SendCameraRequest(DMSClientSession* session, PavoMessage* msg);
    // Timed presets (216, 217), the PTZ task configuration (206, 207), an
    // alarm raised by the client (468), people counting (503..505) and a
    // remote snapshot (1021).
    int SendTimedPreset(DMSClientSession* session, PavoMessage* msg);
    int SendPtzConfig(DMSClientSession* session, PavoMessage* msg);
    int SendAlarm(DMSClientSession* session, PavoMessage* msg);
    int SendPersonCount(DMSClientSession* session, PavoMessage* msg);
    int SendSnap(DMSClientSession* session, PavoMessage* msg);
    // Alarm outputs (218), focus (225, 226), alarm inputs and PTZ position (220, 221, 223) and fish-eye (232, 233).
    int SendCtrlOut(DMSClientSession* session, PavoMessage* msg);
    int SendFocus(DMSClientSession* session, PavoMessage* msg);
    int SendDeviceOption(DMSClientSession* session, PavoMessage* msg);
    int SendFishEye(DMSClientSession* session, PavoMessage* msg);
    // A channel's analysis rules (502) and the target to track (506).
    int SendIntelligent(DMSClientSession* session, PavoMessage* msg);
    // The other option requests ("cuOption"), a raw configuration text among them.
    int SendOption(DMSClientSession* session, PavoMessage* msg);
    // "generalJsonForDMS" requests (1052, 1031 of kind 1053, 1432..1435).
    int SendDmsJson(DMSClientSession* session, PavoMessage* msg);
    // OSD data, configuration texts and alarm-host control (1017, 1020, 1024, 1603).
    int SendDeviceData(DMSClientSession* session, PavoMessage* msg);
    // Face and intelligent-video alarm queries (1702..1710).
    int SendFaceRequest(DMSClientSession* session, PavoMessage* msg);
    // Disc burners and encode plans (1422..1428).
    int SendBurnerRequest(DMSClientSession* session, PavoMessage* msg);
    // The session-holding handler of a command; null for a command not served.
    static int (DMSClientMdl::*HandlerOf(int cmd))(DMSClientSession*, PavoMessage*);
    // A successful answer of those requests; false for another operation.
    bool OnDeviceAnswer(CFLMessage* message, const char* body, int bodyLength, PavoMessage* parked);
    bool OnDataAnswer(CFLMessage* message, const char* body, int bodyLength, PavoMessage* parked);
    void OnOptionAnswer(const CuOptionBody& option, int sequence, const char* body, int bodyLength,
                        PavoMessage* parked);
    void OnDmsJsonAnswer(CFLMessage* message, const char* body, int bodyLength, PavoMessage* parked);
    // An alarm input or output report (command 222 or 224) to the callbacks
    // when the option names one; false for another option.
    bool PushAlarmReport(const CuOptionBody& option, int sequence);
    // The options the server sends on its own that are no alarm reports.
    void OnServerOption(const CuOptionBody& option);
    // The server's notice that another user took a camera's PTZ: answered, then handed on as command 237.
    void OnPtzNotify(DMSClientSession* session, CFLMessage* message);
    void OnDeviceStatus(DMSClientSession* session, CFLMessage* message);
    // Snapshot backups, burn states and alarm-host states the server reports.
    void OnServerReport(CFLMessage* message, const char* body, int bodyLength);
    void ToCallbacks(PavoMessage* note);
    void PublishLoggedIn();

    typedef std::map<std::string, qbx::DRef<DMSClientSession>> SessionMap;
    SessionMap m_allSessions;
    SessionMap m_connected;
    SessionMap m_reconnect;
    int m_sessionNo = 0;
    std::atomic<int> m_timerHeartBeat{-1};
    std::atomic<int> m_timerReconnect{-1};
    mutable std::mutex m_viewMutex;
    std::map<std::string, bool> m_loggedInView;
};

} // namespace Pavo
