#pragma once
// Client of the call server: registers over SIP every 6000 ms (the answers are
// the link's keep-alive), places and ends calls with INVITE and BYE, answers
// offered calls, carries JSON requests in MESSAGE bodies and hands the
// server's notifications and offered calls to the callback module.
#include "sdk/Module/ServerTimerSource.h"
#include "sdk/Module/SipSession.h"
#include "sdk/Src/PavoLoginState.h"
#include "sdk/Src/PavoModule.h"
#include "sdk/Src/PavoRecordsInternal.h"
#include <atomic>
#include <functional>
#include <mutex>
#include <string>

namespace Pavo {

class SCSClientMdl : public SipSession, public PavoModule, public IPavoLoginState {
public:
    static const int kRegisterPeriodMs = 6000;
    static const int kRegisterExpires = 15;
    static const int64_t kOnlineWindowMs = 18000;
    static const int kMaxJsonText = 1499;

    explicit SCSClientMdl(PavoEntityImpl* entity);
    const char* GetObjInfo() const override { return "SCSClientMdl"; }

    int Start() override;
    void Stop() override;
    bool IsLogined() const override { return m_bOnline; }
    void OnTimer(int timerId) override;
    int OnSipEvent(CSIPPacket* packet, void* user) override;

    // Tests: the clock of the keep-alive and the timer source (neither owned).
    void SetClock(std::function<int64_t()> clock) { m_clock = std::move(clock); }
    void SetTimerSource(ServerTimerSource* timers) { m_timers = timers; }
    void SetUserIdentity(int32_t userId, const char* localAddr, const char* centralAddr);
    // Account for the call server's digest challenges; none by default, and
    // then REGISTER carries no authentication user. Any thread.
    void SetCallServerAccount(const std::string& user, const std::string& password);
    // Any thread.
    bool HasServer() const { return m_bHasServer; }
    int64_t LastRegistrationMs() const { return m_nLastRegTime; }

    int onRawData(const char*, int) override { return 0; }
    void DealWithNetClose(int, int) override {}
    int DealWithSendJson(PavoMessage* msg) override;

    // Audio type of a codec name of the call server's SDP.
    static int AudioTypeOfCodec(const std::string& name);

protected:
    ~SCSClientMdl() override;
    void destroy() override { delete this; }
    int DealWithOneRequest(PavoMessage* msg) override;
    int DealWithOneResponse(PavoMessage* msg) override;
    int DealWithOneNotify(PavoMessage* msg) override;

private:
    void ReadIdentity();
    std::string OwnUser() const;
    std::string OwnHost() const;
    void FillOwn(CSIPPacket* p, bool withServerPort) const;
    void PostLogin();
    int CheckKeepAlive();
    int HandleLogin(PavoMessage* msg);
    int HandleStartCall(PavoMessage* msg);
    int HandleStopCall(PavoMessage* msg);
    int HandleInviteCall(PavoMessage* msg);
    int HandleByeCall(PavoMessage* msg);
    int HandleSipPacket(PavoMessage* msg);
    int OnServerList(GetServerListMsg* list);
    int OnIncomingCall(CSIPPacket* p);
    int OnAnswer(CSIPPacket* p);
    int SendJson(const Json::Value& request, int sequence, PavoMessage* park);
    int SubscribeUserStatus();
    int NotifyStatus(int status);
    int NotifyCallback(PavoMessage* msg);
    int64_t Now() const;

    PavoServerEntry m_server;
    std::string m_strServerIp;
    int32_t m_nServerPort = 0;
    std::atomic<bool> m_bOnline{false};
    std::atomic<bool> m_bHasServer{false};
    std::atomic<int64_t> m_nLastRegTime{0};
    int32_t m_nUserId = 0;
    int m_timerId = -1;
    std::function<int64_t()> m_clock;
    ServerTimerSource* m_timers = nullptr;
    EntityTimerSource m_entityTimers;
    std::mutex m_accountMutex;
    std::string m_authUser;
    std::string m_authPassword;
};

void RegisterScsModule();

} // namespace Pavo
