#pragma once
// Client of the picture server ("pcsClient"): the module and its only
// session at once. It waits for the picture servers of the server list,
// connects with address fail-over, logs in ("cuLogin"), keeps the session
// alive at a quarter of the granted keep-alive, reconnects every 60000 ms
// after a loss, refreshes the online state of the checkpoint devices after
// each login and organisation change, and passes the picture server's
// notifications on to the callback module.
#include <atomic>
#include <string>
#include <vector>

#include "sdk/Module/ServerSession.h"
#include "sdk/Module/ServerTimerSource.h"
#include "sdk/Src/PavoModule.h"
#include "sdk/Src/PavoRecordsInternal.h"

class CFLMessage;

namespace Pavo {

class PavoEntityImpl;

class PCSClientMdl : public ServerSession, public PavoModule {
public:
    static const int kUnitClient = 7;   // "OP_CLIENT"
    static const int kProbeTimeoutMs = 3000;
    static const int kReconnectPeriodMs = 60000;
    static const int kStatusXmlCapacity = 4194304;
    // Refused requests of some statuses are answered PavoServerRet(kRefusedBase + status).
    static const int kRefusedBase = 6000;

    explicit PCSClientMdl(PavoEntityImpl* entity);
    const char* GetObjInfo() const override { return "PCSClientMdl"; }

    int Start() override;
    void Stop() override;
    void OnTimer(int timerId) override;
    // Tests drive the timers by hand; null: the entity's timer manager.
    void SetTimerSource(ServerTimerSource* timers) { m_timers = timers ? timers : &m_entityTimers; }
    // Any thread.
    bool IsLoggedIn() const { return m_loggedIn; }
    bool HasPictureServer() const { return m_hasPictureServer; }

    // True when a connection was made; the login then follows on the queue.
    bool ConnectToPcsServer(int reconnect);
    void StartReconTimer();

    int onRawData(const char* data, int length) override;
    void DealWithNetClose(int sid, int error) override;

protected:
    ~PCSClientMdl() override;
    int DealWithOneRequest(PavoMessage* msg) override;
    int DealWithOneResponse(PavoMessage* msg) override;
    int DealWithOneNotify(PavoMessage* msg) override;
    void RouteMessage(CFLMessage* message, const char* body, int bodyLength) override;

private:
    int OnPcsLogin(PavoMessage* msg);
    int OnPcsLogout(PavoMessage* msg);
    int RefreshBayDeviceStatus(PavoMessage* msg);
    void OnServerList(PavoMessage* msg);
    void OnLoginResponse(CFLMessage* message, PavoMessage* parked);
    void OnBatchGetStatusResponse(const char* body, int bodyLength, PavoMessage* parked);
    void OnDeviceStatusRequest(CFLMessage* message);
    void OnRequest(CFLMessage* message, const char* body, int bodyLength);
    void OnAnswer(CFLMessage* message, const char* body, int bodyLength);
    // Status 1 stays 1, any other is 2; the device's status, or else the channel's.
    void StoreStatus(const char* id, int status);
    void ResetPcsSession();
    void KillTimer(std::atomic<int>& timer);
    int PushCallback(PavoMessage* msg);
    int NewSequence();

    std::vector<PavoServerEntry> m_addresses;
    std::string m_userName;
    std::string m_password;
    std::atomic<bool> m_loggedIn{false};
    std::atomic<int> m_timerReconnect{-1};
    std::atomic<int> m_timerHeartBeat{-1};
    uint32_t m_logoutValue = 0;
    int32_t m_trafficFlowValue = 0;
    int32_t m_areaSpeedValue = 0;
    std::atomic<bool> m_hasPictureServer{false};
    EntityTimerSource m_entityTimers;
    ServerTimerSource* m_timers;
};

// Makes the entity create the module at start-up.
void RegisterPcsModule();

} // namespace Pavo
