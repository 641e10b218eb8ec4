#pragma once
// The login engine: logs in to the central server through the general
// function module and drives the client's start-up step by step (pre-login,
// login, device information, favourites, alarm control, done) under one
// time limit, reporting progress to its listeners.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "hub/IInitCallback.h"
#include "components/Login/LoginStatusText.h"
#include "components/Login/IClientInitComponent.h"
#include "qbx/DMessageQueue.h"
#include "qbx/DMutex.h"
#include "qbx/DTimerMgr.h"
#include "sdk/Src/PavoCBMessage.h"

namespace Pavo {
class IPavoEntity;
class IPavoGeneral;
} // namespace Pavo

namespace Wyn {

class IDeviceInfoComponent;
class IAlarmAnalyseComponent;
class ITreeDataMgrComponent;

// Owned copy of one SDK answer, as the engine keeps it until its thread runs.
struct LoginAnswer {
    int nCmd = 0;
    int nKind = 0;
    int nSequence = 0;
    int nResult = 0;
    int nUserId = 0;
    std::string serverIp, userName, password, clientVersion, platformVersion;
    int nPort = 0;
    int nLevel = 0;
    int nHideRecord = 0;
    int nWebPort = 0;
    std::string fileName;    // owner-file answer
    int nServerType = 0;     // server-list failure notice
    int nChangeType = 0;     // command 8
    std::string changeText;  // command 8
    std::string newPassword; // command 32
};

class CLogin : public IInitCallback, public qbx::DMessageQueue, public qbx::DTimerHandler {
public:
    static const int kStepTimeoutMs = 50000;

    CLogin();

    int OnInitCallback(int type, int result) override;
    int SetIPavoEntity(Pavo::IPavoEntity* entity);
    int SetIDeviceInfoComponent(IDeviceInfoComponent* component);
    int SetITreeDataMgrComponent(ITreeDataMgrComponent* component);
    int SetListener(IClientInitListener* listener);
    int RemoveListener(IClientInitListener* listener);
    int SetAlarmAnalyse(IAlarmAnalyseComponent* component);
    int SetIPtzComponent(void* component);
    int Login(const char* szIP, int nPort, const char* szUsername, const char* szPassword);
    int ReLogin();
    int Logout();
    int CancelLogin();
    int GetLoginStatus(int* progress, char* text, int size);
    int GetClientInfo(ClientInfo* out);
    int DetachComponent();
    int GetLoginState();
    int SetLoginOnly(bool on);
    int ChangeUserPassword(int userId, const char* oldPassword, const char* newPassword);
    int CmsDisconnect();

    void SetCheckVersion(bool on);
    // "address:port" of the web server, empty before a login.
    std::string GetWebUrl();
    // Time limit of one run (tests shorten it); takes effect at the next start.
    void SetStepTimeout(int ms);
    // Where the version file is read (default "Version.xml" in the current directory).
    void SetVersionFile(const std::string& path);

    static int PavoCallback(int reserved, Pavo::PavoCBMessage* msg, void* user);

protected:
    ~CLogin() override;
    void OnMessage(qbx::DMessage* msg) override;
    void OnTimer(int timerId) override;

private:
    class StateLock;

    void PushStep(int step);
    void NotifyStatus(int code);
    void StopOnFailure(int code);
    void ReleaseStepCallback();
    void NextStep(bool toEnd);
    int StartTimer();
    void DestroyTimer();
    int LogoutLocked();
    void CmsClose();

    void processMsg(int stepCmd);
    void processPavoMsg();
    void processLoginAnswer(const LoginAnswer& a);
    // A start-up step that failed in this run (favourites, alarm control):
    // reported in the step's words, and remembered for the repeat check.
    void StepFailed(int step, int code, int result);
    // At an automatic re-login, for the run the connection loss ended: a step
    // failure the same as in the run lost before it stops the re-login and
    // tells which step failed ("... Fail - Net Close"). True when it stopped.
    bool StopOnRepeatedLoss();
    // Starts a new run's record of failures (the previous run's loss kept).
    void NewRunRecord(bool keepPrevious);
    void CollectAnswer(Pavo::PavoCBMessage* msg);

    Pavo::IPavoEntity* m_pEntity = nullptr;
    Pavo::IPavoGeneral* m_pIGeneral = nullptr;
    IDeviceInfoComponent* m_pDeviceInfoComponent = nullptr;
    ITreeDataMgrComponent* m_pTreeDataMgrComponent = nullptr;
    void* m_pPtzComponent = nullptr;
    qbx::DMutex m_listenerMutex;
    std::vector<IClientInitListener*> m_vecListener;
    IAlarmAnalyseComponent* m_pAlarmAnalyseComponent = nullptr;

    qbx::DTimerMgr m_timerMgr;
    bool m_timerMgrStarted = false;
    int m_nTimerId = -1;
    bool m_timerArmed = false;
    bool m_pausePending = false;
    int m_stepTimeoutMs = kStepTimeoutMs;

    std::string m_strServerIp;
    int m_nServerPort = 0;
    std::string m_strUserName, m_strPassword;
    int m_bHideRecord = 0;
    std::string m_strUserType;
    int m_nUserId = -1;
    int m_loginTime[6] = {};
    int m_nLevel = 0;
    int m_nWebPort = 80;
    std::string m_strPlatformVersion;
    qbx::DMutex m_stateMutex;
    int m_nStep = LOGIN_STEP_IDLE;
    // Sequence of the pre-login or login request the current step waits for.
    int m_nAwaitSeq = -1;

    qbx::DMutex m_pendingMutex;
    std::list<LoginAnswer> m_lstPendingMsg;

    // Failure of the current run (step 0: none), whether its connection was
    // lost, and the failure of the last run that was lost (step 0: none).
    int m_runFailStep = 0;
    int m_runFailResult = 0;
    bool m_runLost = false;
    int m_lostFailStep = 0;
    int m_lostFailResult = 0;
    // An alarm-control failure is told once no connection loss came with it
    // (the loss fails the alarm requests too, and is told as such).
    static const int kAlarmFailGraceMs = 2000;
    int m_alarmFailTimerId = -1;
    bool m_alarmFailPending = false;
    // A server list of this run could not be read: told once, when the run is done.
    bool m_serverListFailed = false;
    bool m_serverListTold = false;
    bool m_runDone = false; // "Client Init OK" told in this run
    void TellServerListFailure();

    bool m_bLoginOnly = false;
    bool m_bCheckVersion = true;
    bool m_bEncrypt = false;
    std::string m_versionFile = "Version.xml";
};

} // namespace Wyn
