#pragma once
// Client of the picture server ("pcsClient"): the module and its only
// session at once. It waits for the picture servers of the server list,
// connects with address fail-over, logs in ("cuLogin"), keeps the session
// alive at a quarter of the granted keep-alive, reconnects every 60000 ms
// after a loss, refreshes the online state of the checkpoint devices after
// each login and organisation change, and passes the picture server's
// notifications on to the callback module. Its picture sessions share one
// RTP receive server of the platform's TCP framing and that server's thread.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <initializer_list>
#include <string>
#include <vector>

#include "sdk/Module/BayPicSession.h"
#include "sdk/Module/CRTPThread.h"
#include "sdk/Module/IMediaSessListener.h"
#include "sdk/Module/ServerSession.h"
#include "sdk/Module/ServerTimerSource.h"
#include "sdk/Src/PavoLoginState.h"
#include "sdk/Src/PavoModule.h"
#include "sdk/Src/PavoRecordsInternal.h"
#include "transport/RTP/CRTPServerBase.h"

class CFLMessage;
class CFLMessageRequest;
namespace PavoToolKit {
class XMLWinding;
}

namespace Pavo {

class PavoEntityImpl;

class PCSClientMdl : public ServerSession, public PavoModule, public IMediaSessListener, public IPavoLoginState {
public:
    static const int kUnitClient = 7; // "OP_CLIENT"
    static const int kProbeTimeoutMs = 3000;
    static const int kReconnectPeriodMs = 60000;
    static const int kStatusXmlCapacity = 4194304;
    // Refused requests of some statuses are answered PavoServerRet(kRefusedBase + status).
    static const int kRefusedBase = 6000;
    // The failure statuses that reach the caller as kRefusedBase plus the
    // status; any other failure is PAVO_RET_PCS_RET_ERROR.
    static bool IsPassedOnStatus(int status)
    {
        for (int s : {404, 406, 710, 713, 714, 715})
            if (status == s)
                return true;
        return false;
    }

    explicit PCSClientMdl(PavoEntityImpl* entity);
    const char* GetObjInfo() const override { return "PCSClientMdl"; }

    int Start() override;
    void Stop() override;
    void OnTimer(int timerId) override;
    // Tests drive the timers by hand; null: the entity's timer manager.
    void SetTimerSource(ServerTimerSource* timers) { m_timers = timers ? timers : &m_entityTimers; }
    // Any thread.
    bool IsLoggedIn() const { return m_loggedIn; }
    // The bay module's picture requests go out only while logged in.
    bool IsLogined() const override { return m_loggedIn; }
    bool HasPictureServer() const { return m_hasPictureServer; }

    // True when a connection was made; the login then follows on the queue.
    bool ConnectToPcsServer(int reconnect);
    void StartReconTimer();

    int onRawData(const char* data, int length) override;
    void DealWithNetClose(int sid, int error) override;
    // Any event of a picture session but its first data: the session's
    // pictures stopped (706 to the callback module).
    int OnMediaSessEvent(int event, MediaSession* session) override;
    size_t PictureSessionCount();

    // Violation codes of the picture server and the SDK's alarm types.
    static int ViolationAlarmType(int code);
    static int ViolationCode(int alarmType);
    // The number between the last "(" and the last ")" after it, when they
    // are less than 8 characters apart; -1 otherwise.
    static int MessageNumber(const char* text);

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
    void OnDeviceStatusResponse(CFLMessage* message);
    void OnRequest(CFLMessage* message, const char* body, int bodyLength);
    // Picture, parking, traffic, winding, JSON and server-status requests.
    int StartBayPicture(PavoMessage* msg);
    int StopBayPicture(PavoMessage* msg);
    int QueryParkingStatus(PavoMessage* msg);
    int SubscribeTrafficFlow(PavoMessage* msg, bool areaSpeed);
    int QueryAllWinding(PavoMessage* msg);
    int QueryServersStatus(PavoMessage* msg);
    // 1209, 1210; or a restart (1211).
    int QueryServerDesc(PavoMessage* msg, bool restart);
    int SendFaceDataOpt(PavoMessage* msg);
    int WriteTrafficViolation(PavoMessage* msg);
    int QueryTrafficViolation(PavoMessage* msg);
    // Under a new sequence, sent and parked: addressed to the server's line
    // (SendLine) or not (SendParked).
    int SendLine(CFLMessageRequest* req, PavoMessage* msg);
    int SendParked(CFLMessage* req, PavoMessage* msg);
    qbx::DRef<BayPicSession> TakeSession(int sessionId);
    qbx::DRef<BayPicSession> FindSession(int sessionId);
    // Their answers (status 200 to 299 unless said otherwise).
    void OnStartCarInfoResponse(CFLMessage* message, PavoMessage* parked);
    void OnParkingStatusResponse(CFLMessage* message, PavoMessage* parked);
    void OnSubscribeResponse(CFLMessage* message, PavoMessage* parked);
    void OnWriteViolationResponse(CFLMessage* message, PavoMessage* parked);
    void OnQueryViolationResponse(CFLMessage* message, PavoMessage* parked);
    void OnLoadDataResponse(CFLMessage* message, const char* body, int bodyLength, PavoMessage* parked);
    void OnServersStatusResponse(CFLMessage* message, const char* body, int bodyLength, PavoMessage* parked);
    void OnServerDescResponse(CFLMessage* message, const char* body, int bodyLength, PavoMessage* parked);
    // An answer (parked set) or a notification.
    int OnJsonTransport(CFLMessage* message, const char* body, int bodyLength, PavoMessage* parked);
    // Notifications of the picture server; -1 when dropped.
    int OnOptionNotify(CFLMessage* message);
    int OnDpAlarm(CFLMessage* message);
    int OnWantedAlarm(CFLMessage* message);
    int OnMfAlarm(CFLMessage* message);
    int OnTrafficFlow(CFLMessage* message);
    int OnDevTrafficFlow(CFLMessage* message);
    int OnSpanTest(CFLMessage* message);
    int OnFaceAlarm(CFLMessage* message, const char* body, int bodyLength);
    int OnPoliceSurvey(CFLMessage* message, const char* body, int bodyLength);
    int OnReportServerStatus(CFLMessage* message, const char* body, int bodyLength);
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
    // A login sent and not answered yet (module thread only): a reconnect tick then waits.
    bool m_loginPending = false;
    std::atomic<int> m_timerReconnect{-1};
    std::atomic<int> m_timerHeartBeat{-1};
    uint32_t m_logoutValue = 0;
    int32_t m_trafficFlowValue = 0;
    int32_t m_areaSpeedValue = 0;
    std::atomic<bool> m_hasPictureServer{false};
    EntityTimerSource m_entityTimers;
    ServerTimerSource* m_timers;
    // Receives every picture session's transport; started and stopped with the module.
    CRTPServerBase m_rtpServer;
    CRTPThread m_rtpThread;
    // Guards the map, and a session's registration with the server against its removal.
    std::mutex m_sessionsMutex;
    std::map<int, qbx::DRef<BayPicSession>> m_picSessions;
    std::unique_ptr<PavoToolKit::XMLWinding> m_winding;
};

// Makes the entity create the module at start-up.
void RegisterPcsModule();

} // namespace Pavo
