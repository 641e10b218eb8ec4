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
    void OnServerRequest(DMSClientSession* session, CFLMessage* message);
    void OnLoginAnswer(CFLMessage* message, PavoMessage* parked);
    void StartHBTimer();
    void StartReconTimer();
    void Notify(PavoModule* target, int cmd);
    int Send(DMSClientSession* session, CFLMessageRequest* req, PavoMessage* msg);
    int SendPtz(DMSClientSession* session, PavoMessage* msg);
    // Zoom, focus and iris, absolute position, lock, preset and cruise-save requests.
    int SendCameraRequest(DMSClientSession* session, PavoMessage* msg);
    // Alarm outputs (218), focus (225, 226), alarm inputs and PTZ position (220, 221, 223) and fish-eye (232, 233).
    int SendCtrlOut(DMSClientSession* session, PavoMessage* msg);
    int SendFocus(DMSClientSession* session, PavoMessage* msg);
    int SendDeviceOption(DMSClientSession* session, PavoMessage* msg);
    int SendFishEye(DMSClientSession* session, PavoMessage* msg);
    // A channel's analysis rules (502) and the target to track (506).
    int SendIntelligent(DMSClientSession* session, PavoMessage* msg);
    // A successful answer of those requests; false for another operation.
    bool OnDeviceAnswer(CFLMessage* message, const char* body, int bodyLength, PavoMessage* parked);
    // Disc burner and encode plan queries (1422, 1425, 1426).
    int SendBurner(DMSClientSession* session, PavoMessage* msg);
    // Face and intelligent-video alarm queries (1702-1710).
    int SendFace(DMSClientSession* session, PavoMessage* msg);
    // As Send, with the request's body sent apart.
    int SendWithData(DMSClientSession* session, CFLMessageRequest* req, const char* body, int length, PavoMessage* msg);
    // A successful answer of the burner and face queries; false for another operation.
    bool OnBurnerFaceAnswer(CFLMessage* message, const char* body, int bodyLength, PavoMessage* parked);
    // The device's burn record status report (2099), to the callbacks.
    void OnBurnStatus(CFLMessage* message);
    // An alarm input or output report (command 222 or 224) to the callbacks
    // when the option names one; false for another option.
    bool PushAlarmReport(const CuOptionBody& option, int sequence);
    // The server's notice that another user took a camera's PTZ: answered, then handed on as command 237.
    void OnPtzNotify(DMSClientSession* session, CFLMessage* message);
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
