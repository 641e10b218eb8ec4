#pragma once
// Client of the peripheral-device server ("PESMdl"): one session, its login,
// 40000 ms heart-beats and 60000 ms reconnects, the door, alarm-host and
// meter queries sent on it, and the device status reports it sends.
#include "sdk/Module/PESClientSession.h"
#include "sdk/Module/ServerClientMdl.h"
#include <atomic>
#include <string>

class CFLMessage;
class CFLMessageRequest;
class CFLLargeMessageRequest;
class CFLCUEnvQueryResponse;

namespace Pavo {

class PESClientMdl : public ServerClientMdl {
public:
    static const int kHeartbeatPeriodMs = 40000;
    static const int kReconnectPeriodMs = 60000;
    // Pauses on the module thread between a connection and its login.
    static constexpr int kLoginWaitAfterChangeMs = 2000;
    static constexpr int kLoginWaitAfterReconnectMs = 3000;

    explicit PESClientMdl(PavoEntityImpl* entity);
    const char* GetObjInfo() const override { return "PESClientMdl"; }

    int StopMdl() override;
    void OnSessionMessage(PESClientSession* session, CFLMessage* message, const char* body, int bodyLength);
    // Any thread.
    bool IsLoggedIn() const { return m_loggedInView; }

protected:
    ~PESClientMdl() override;
    int DealWithOneRequest(PavoMessage* msg) override;
    int DealWithOneResponse(PavoMessage* msg) override
    {
        (void)msg;
        return 0;
    }
    int DealWithOneNotify(PavoMessage* msg) override;
    int DealWithSendJson(PavoMessage* msg) override;

    // "dev$N": the channel at position N of unit 0 of that unit type of the
    // device; any other text as it is. False (out untouched) when the channel
    // is not found.
    bool TranslateId(const char* source, int unitType, char* out, size_t outSize);

private:
    void ConnectAndLogin(int waitMs);
    int SendEnvQuery(PavoMessage* msg, int devtype, int subType);
    // Line, sequence, send, park; large requests with their built body.
    int SendParked(CFLMessageRequest* req, PavoMessage* msg);
    int SendLarge(CFLLargeMessageRequest* req, PavoMessage* msg, int buildFailure);
    int SendDoorProgram(PavoMessage* msg, bool roadGate);
    int SendAlarmHost(PavoMessage* msg);
    int SendPowerGrid(PavoMessage* msg);
    int SendEnergyControl(PavoMessage* msg);
    int SendEnergyStatus(PavoMessage* msg);
    void OnEnvList(CFLCUEnvQueryResponse* env, PavoMessage* parked);
    void OnEnergyStatus(CFLMessage* message, PavoMessage* parked);
    void OnEnvReport(CFLMessage* message);
    void OnMeterData(CFLMessage* message);
    void Notify(PavoMessage* note);
    void OnAnswer(CFLMessage* message, const char* body, int bodyLength);
    void OnEnvAnswer(CFLMessage* message, const char* body, int bodyLength, PavoMessage* parked);
    void OnDeviceStatus(const char* deviceId, int status);
    void StartHBTimer();
    void StartReconTimer();

    qbx::DRef<PESClientSession> m_session;
    int m_sessionId = 0;
    std::atomic<bool> m_loggedInView{false};
};

} // namespace Pavo
