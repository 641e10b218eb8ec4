#pragma once
// The second client of the central management server: it registers this
// console as a video-device peer ("register"), keeps the registration alive
// with heartbeats, registers again after a lost connection, and turns the
// server's matrix-control requests into notifications for the callback
// module. One session, one queue thread ("cmsForSnvd"), module type 11.
//
// Threads: the network thread only copies received bytes into the queue and
// notes a lost socket (connected flag, then a NetCloseMsg to the queue); the
// timer thread only posts notices. Everything else - the registered flag's
// changes, the timers, the pending register, the session fields - happens on
// the queue thread. The fields other threads read (registered flag, timer
// ids, connection number) are atomics.
#include "sdk/Module/ServerSession.h"
#include "sdk/Src/PavoLoginState.h"
#include "sdk/Src/PavoModule.h"
#include <atomic>
#include <functional>

class CFLMessageRequest;

namespace Pavo {

class CMSClientMdlForSnvd : public ServerSession, public PavoModule, public IPavoLoginState {
public:
    static const int kUnitVms = 6; // "VMS"
    static const int kReconnectPeriodMs = 10000;

    explicit CMSClientMdlForSnvd(PavoEntityImpl* entity);
    const char* GetObjInfo() const override { return "CMSClientMdlForSnvd"; }

    void Stop() override;
    void OnTimer(int timerId) override;
    bool IsLogined() const override { return m_bRegistered; }

    // The heartbeat period of the last register answer ("expires" x 2000 / 3
    // ms); 0 before one.
    int HeartbeatPeriodMs() const { return m_heartbeatPeriodMs; }
    // Period of the automatic re-registration (tests shorten it).
    void SetReconnectPeriodMs(int ms) { m_reconnectPeriodMs = ms > 0 ? ms : kReconnectPeriodMs; }

    int onError(intptr_t a, intptr_t b, int code) override;

protected:
    ~CMSClientMdlForSnvd() override;

    int onRawData(const char* data, int length) override;
    void DealWithNetClose(int sid, int error) override;
    int DealWithOneRequest(PavoMessage* msg) override;
    int DealWithOneResponse(PavoMessage* msg) override;
    int DealWithOneNotify(PavoMessage* msg) override;
    int DealWithSendJson(PavoMessage* msg) override;

private:
    int HandleRegister(PavoMessage* msg);
    void RouteMessage(CFLMessage* message, const char* body, int bodyLength) override;
    void RouteAnswer(CFLMessage* message);
    void OnRegisterAnswer(CFLMessage* answer, PavoMessage* parked);
    void OnMatrixControl(CFLMessage* request, const char* body, int bodyLength);
    void OnTvWallConfig(CFLMessage* request, const char* body, int bodyLength);
    void OnMatrixPlayback(CFLMessage* request);
    void SendHeartbeat();
    void HandleNetClose(int connectionNo);
    void Answer(CFLMessageRequest* request, const std::function<void(CFLMessage&)>& fill);
    int NotifyCallback(PavoMessage* msg);

    std::atomic<bool> m_bRegistered{false};
    std::atomic<int> m_timerReConnet{-1};
    int m_registerSeq = 0;
    std::atomic<int> m_connectionNo{0};
    std::atomic<int> m_heartbeatPeriodMs{0};
    std::atomic<int> m_reconnectPeriodMs{kReconnectPeriodMs};
};

// Registers the video-device peer client (module type 11) with the SDK core.
void RegisterSnvdModule();

} // namespace Pavo
