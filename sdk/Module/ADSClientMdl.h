#pragma once
// Client of one alarm server of the server list ("adsMdl"): its sessions,
// their login, 15000 ms heart-beats and 60000 ms reconnects, the alarm
// requests sent on the first logged-in session, and the alarm reports that
// the server sends, turned into notifications for the callback module.
#include "sdk/Module/ADSClientSession.h"
#include "sdk/Module/ServerClientMdl.h"
#include <atomic>
#include <map>
#include <mutex>
#include <string>

class CFLMessage;

namespace Pavo {

class SeverChangeNotifyMsg;

class ADSClientMdl : public ServerClientMdl {
public:
    static const int kHeartbeatPeriodMs = 15000;
    static const int kReconnectPeriodMs = 60000;

    explicit ADSClientMdl(PavoEntityImpl* entity);
    const char* GetObjInfo() const override { return "ADSClientMdl"; }

    int StopMdl() override;
    void OnTimer(int timerId) override;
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
    void OnAlarmReportRequest(CFLMessage* message, const char* body, int bodyLength);
    // Source channel of an alarm; false when the store does not know it.
    bool SourceOf(const std::string& device, int channel, int type, std::string& out);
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
    std::atomic<int> m_timerHeartBeat{-1};
    std::atomic<int> m_timerReconnect{-1};
    mutable std::mutex m_viewMutex;
    std::map<std::string, bool> m_loggedInView;
};

} // namespace Pavo
