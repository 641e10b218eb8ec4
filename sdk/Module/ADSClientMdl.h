#pragma once
// Client of one alarm server of the server list ("adsMdl"): its sessions,
// their login, 15000 ms heart-beats and 60000 ms reconnects, the alarm
// requests sent on the first logged-in session and their answers, and the
// alarms that the server sends (reports, transfers, alarms handled elsewhere,
// traffic violations), turned into notifications for the callback module.
#include "sdk/Module/ADSClientSession.h"
#include "sdk/Module/ServerClientMdl.h"
#include <atomic>
#include <map>
#include <mutex>
#include <string>

class CFLMessage;
class CFLMessageResponse;

namespace Pavo {

class SeverChangeNotifyMsg;

class ADSClientMdl : public ServerClientMdl {
public:
    static const int kHeartbeatPeriodMs = 15000;
    static const int kReconnectPeriodMs = 60000;

    explicit ADSClientMdl(PavoEntityImpl* entity);
    const char* GetObjInfo() const override { return "ADSClientMdl"; }

    int StopMdl() override;
    // A decoded message of a session (module thread: the session's bytes are
    // assembled there); body is the separately received body when there was one.
    void OnSessionMessage(ADSClientSession* session, CFLMessage* message, const char* body, int bodyLength);
    // Any thread: whether the server's login was answered.
    bool IsLoggedIn(const std::string& serverId) const;

protected:
    ~ADSClientMdl() override;
    int DealWithOneRequest(PavoMessage* msg) override;
    int DealWithOneResponse(PavoMessage* msg) override
    {
        (void)msg;
        return 0;
    }
    int DealWithOneNotify(PavoMessage* msg) override;

private:
    void AddAdsServer(SeverChangeNotifyMsg* change);
    void RemoveAdsServer(const std::string& serverId);
    void OnAdsReconnect();
    void OnAdsDisconnect(PavoMessage* msg);
    void OnLoginAdsResponse(CFLMessage* message, PavoMessage* parked);
    // Answers of the server.
    int HandlePduDataNotify(ADSClientSession* session, CFLMessage* message, const char* body, int bodyLength);
    void OnResult(CFLMessageResponse* answer, PavoMessage* parked, const char* body, int bodyLength);
    static int FailureResult(int operation, int status);
    // Requests of the server.
    // 0 when pushed; 54 when the alarm's data or picture found no buffer (the
    // alarm is dropped); -1 for an alarm that does not decode or resolve.
    int OnAlarmReportRequest(CFLMessage* message, const char* body, int bodyLength);
    int OnTransferAlarmRequest(CFLMessage* message, const char* body, int bodyLength);
    void OnPeccancyAlarmRequest(CFLMessage* message);
    void OnAlarmDealMessage(const char* text);
    // A "cuOption" of the server, whatever its name: a patrol alarm (2702).
    void OnPatrolReport(CFLMessage* message);
    void PushStatus(const std::string& serverId, const std::string& address, int status);
    int PushCallback(PavoMessage* msg);
    void StartHBTimer();
    void StartReconTimer();
    void PublishLoggedIn();

    typedef std::map<std::string, qbx::DRef<ADSClientSession>> SessionMap;
    SessionMap m_registered;
    SessionMap m_loggedIn;
    SessionMap m_reconnect;
    int m_sessionId = 0;
    int m_parkKeys = 0;
    mutable std::mutex m_viewMutex;
    std::map<std::string, bool> m_loggedInView;
};

} // namespace Pavo
