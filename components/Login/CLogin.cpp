#include "components/Login/CLogin.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "components/Login/ClientVersionCheck.h"
#include "components/Login/DLoginStepMessage.h"
#include "components/TreeDataManager/ITreeDataMgrComponent.h"
#include "hub/ComponentResult.h"
#include "hub/IComponentSwitches.h"
#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRecordsBase.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRet.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "sdk/Src/PavoRecordsUsers.h"

namespace Wyn {

namespace {

const char* kLog = "CLogin";

// Logs a setter handed nothing; true when the setter should give up.
bool Missing(const void* p, const char* setter)
{
    if (p)
        return false;
    QBX_ERROR(kLog, "%s is failed!", setter);
    return true;
}

// SDK commands the engine reads.
const int kCmdPreLogin = Pavo::PAVO_CMD_PRE_LOGIN;
const int kCmdLogin = Pavo::PAVO_CMD_LOGIN;
const int kCmdLoginEncrypt = Pavo::PAVO_CMD_LOGIN_WITH_ENCRYPTION;
const int kCmdOrgChange = Pavo::PAVO_CMD_ORG_CHANGE;
const int kCmdCmsClosed = Pavo::PAVO_CMD_CMS_CLOSE;
const int kCmdChangePassword = Pavo::PAVO_CMD_CHANGE_USER_PSW;
const int kCmdGetOwnerFile = Pavo::PAVO_CMD_GET_OWNER_FILE;
// Notice of a server list that could not be read.
const int kCmdServerInfo = Pavo::PAVO_CMD_GET_SERVER_INFO;
// The file the favourites step asks for.
const char* const kFavouritesFile = "favorite.xml";
const int kOrgChangeUserLevel = 15;
// Pre-login results: go on with the plain or with the encrypted login.
const int kResultPlainLogin = 1000424;
const int kResultEncryptLogin = 1000443;

std::string Field(const char* text, size_t size)
{
    return std::string(text, strnlen(text, size));
}

void CopyField(char* dst, size_t size, const std::string& src)
{
    qbx::DStr::strcpy_x(dst, size, src.c_str());
}

} // namespace

// The state mutex; the timer is paused only after the mutex is released, so
// that the timer thread, which takes the same mutex, is never waited for
// while it is held.
class CLogin::StateLock {
public:
    explicit StateLock(CLogin& login) : m_login(login) { m_login.m_stateMutex.Lock(); }
    ~StateLock()
    {
        const bool pause = m_login.m_pausePending;
        const int id = m_login.m_nTimerId;
        m_login.m_pausePending = false;
        m_login.m_stateMutex.Unlock();
        if (pause && id >= 0)
            m_login.m_timerMgr.PauseTimer(id);
    }

private:
    CLogin& m_login;
};

CLogin::CLogin() : qbx::DMessageQueue(1, 1024, 0)
{
    SetThreadName("ClientInit");
    QBX_INFO(kLog, "ClientInit msg thread is start.");
}

CLogin::~CLogin()
{
    QBX_INFO(kLog, "ClientInit msg thread is stop.");
    DMessageQueue::Stop();
    m_timerMgr.Stop();
    qbx::DMutexGuard guard(m_pendingMutex);
    m_lstPendingMsg.clear();
}

int CLogin::SetIPavoEntity(Pavo::IPavoEntity* entity)
{
    Pavo::IPavoGeneral* general =
        entity ? dynamic_cast<Pavo::IPavoGeneral*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_GENERAL)) : nullptr;
    if (!general) {
        QBX_ERROR(kLog, "SetIPavoEntity is failed!");
        return COMP_BAD_ARGUMENT;
    }
    {
        StateLock lock(*this);
        m_pEntity = entity;
        m_pIGeneral = general;
    }
    if (!IsRunning())
        Start();
    return 0;
}

int CLogin::SetIDeviceInfoComponent(IDeviceInfoComponent* component)
{
    if (Missing(component, "SetIDeviceInfoComponent"))
        return COMP_BAD_ARGUMENT;
    StateLock lock(*this);
    m_pDeviceInfoComponent = component;
    component->SetIPavoEntity(m_pEntity);
    component->SetInitCallback(this);
    return 0;
}

int CLogin::SetITreeDataMgrComponent(ITreeDataMgrComponent* component)
{
    if (Missing(component, "SetITreeDataMgrComponent"))
        return COMP_BAD_ARGUMENT;
    StateLock lock(*this);
    m_pTreeDataMgrComponent = component;
    component->SetPXK(m_pEntity);
    return 0;
}

int CLogin::SetAlarmAnalyse(IAlarmAnalyseComponent* component)
{
    if (Missing(component, "SetAlarmAnalyse"))
        return COMP_BAD_ARGUMENT;
    StateLock lock(*this);
    m_pAlarmAnalyseComponent = component;
    return 0;
}

int CLogin::SetIPtzComponent(void* component)
{
    if (Missing(component, "SetIPtzComponent"))
        return COMP_BAD_ARGUMENT;
    StateLock lock(*this);
    m_pPtzComponent = component;
    return 0;
}

int CLogin::SetListener(IClientInitListener* listener)
{
    if (Missing(listener, "SetListener"))
        return COMP_BAD_ARGUMENT;
    qbx::DMutexGuard guard(m_listenerMutex);
    m_vecListener.push_back(listener);
    return 0;
}

int CLogin::RemoveListener(IClientInitListener* listener)
{
    if (Missing(listener, "RemoveListener"))
        return COMP_BAD_ARGUMENT;
    qbx::DMutexGuard guard(m_listenerMutex);
    auto it = std::find(m_vecListener.begin(), m_vecListener.end(), listener);
    if (it != m_vecListener.end())
        m_vecListener.erase(it);
    return 0;
}

int CLogin::SetLoginOnly(bool on)
{
    StateLock lock(*this);
    m_bLoginOnly = on;
    return 0;
}

void CLogin::SetCheckVersion(bool on)
{
    StateLock lock(*this);
    m_bCheckVersion = on;
}

void CLogin::SetStepTimeout(int ms)
{
    StateLock lock(*this);
    m_stepTimeoutMs = ms > 0 ? ms : kStepTimeoutMs;
}

void CLogin::SetVersionFile(const std::string& path)
{
    StateLock lock(*this);
    m_versionFile = path;
}

std::string CLogin::GetWebUrl()
{
    StateLock lock(*this);
    if (m_strServerIp.empty())
        return std::string();
    return m_strServerIp + ":" + std::to_string(m_nWebPort);
}

void CLogin::PushStep(int step)
{
    DLoginStepMessage* msg = new DLoginStepMessage(step);
    PushMsg(msg);
    msg->release();
}

void CLogin::NotifyStatus(int code)
{
    StateLock lock(*this);
    LoginStatusReport report;
    if (!LoginStatusOf(m_nStep, code, &report))
        return;
    qbx::DMutexGuard guard(m_listenerMutex);
    for (IClientInitListener* l : m_vecListener)
        l->OnInitStatus(l, report.percent, report.text, report.result);
}

int CLogin::StartTimer()
{
    if (!m_timerMgrStarted) {
        m_timerMgr.Start();
        m_timerMgrStarted = true;
    }
    if (m_nTimerId < 0)
        m_nTimerId = m_timerMgr.CreateTimer(this);
    m_pausePending = false;
    int ret = m_timerMgr.StartTimer(m_nTimerId, m_stepTimeoutMs);
    m_timerArmed = ret == 0;
    return ret;
}

void CLogin::DestroyTimer()
{
    // The timer object is kept for the next run; disarmed, it reports nothing.
    m_timerArmed = false;
    m_pausePending = true;
}

void CLogin::ReleaseStepCallback()
{
    switch (m_nStep) {
    case LOGIN_STEP_CMD_LOGIN:
        if (m_pIGeneral)
            m_pIGeneral->DelCallbackInfo(&CLogin::PavoCallback, this);
        break;
    case LOGIN_STEP_CMD_DEVICEINFO:
        if (m_pDeviceInfoComponent)
            m_pDeviceInfoComponent->SetInitCallback(nullptr);
        break;
    case LOGIN_STEP_CMD_ALARMCTRL:
        if (m_pAlarmAnalyseComponent)
            m_pAlarmAnalyseComponent->SetInitCallback(nullptr);
        break;
    default: break;
    }
}

void CLogin::StopOnFailure(int code)
{
    NotifyStatus(code);
    DestroyTimer();
    ReleaseStepCallback();
    LogoutLocked();
}

void CLogin::NextStep(bool toEnd)
{
    StateLock lock(*this);
    if (m_nStep == LOGIN_STEP_IDLE)
        return;
    m_nStep = toEnd ? LOGIN_STEP_CMD_OK : m_nStep + 1;
    m_nAwaitSeq = -1;
    PushStep(m_nStep);
}

int CLogin::Login(const char* szIP, int nPort, const char* szUsername, const char* szPassword)
{
    StateLock lock(*this);
    QBX_INFO(kLog, "Login %s:%d user %s", szIP ? szIP : "", nPort, szUsername ? szUsername : "");
    if (m_nStep != LOGIN_STEP_IDLE && m_nStep != LOGIN_STEP_TIMEOUT) {
        QBX_ERROR(kLog, "Login failed m_nStep:%d is invaild!", m_nStep);
        return COMP_LOGIN_REFUSED;
    }
    if (szUsername && strlen(szUsername) > 64) {
        m_nStep = LOGIN_STEP_CMD_LOGIN;
        NotifyStatus(LOGIN_CODE_INVALID_USER);
        m_nStep = LOGIN_STEP_IDLE;
        return 0;
    }
    m_strServerIp = szIP ? szIP : "";
    m_nServerPort = nPort;
    m_strUserName = szUsername ? szUsername : "";
    m_strPassword = szPassword ? szPassword : "";
    m_strUserType.clear();
    m_strPlatformVersion.clear();
    m_bHideRecord = 0;
    m_nUserId = -1;
    m_nAwaitSeq = -1;
    NewRunRecord(false);
    m_nStep = LOGIN_STEP_CMD_PRELOGIN;
    PushStep(m_nStep);
    int ret = StartTimer();
    if (ret != 0) {
        QBX_ERROR(kLog, "Login StartTimer failed.ret:%d", ret);
        return COMP_LOGIN_REFUSED;
    }
    QBX_INFO(kLog, "Login start...");
    return 0;
}

int CLogin::ReLogin()
{
    std::string ip, user, password;
    int port;
    {
        StateLock lock(*this);
        ip = m_strServerIp;
        user = m_strUserName;
        password = m_strPassword;
        port = m_nServerPort;
    }
    if (ip.empty() || user.empty() || password.empty())
        return COMP_BAD_ARGUMENT;
    Logout();
    return Login(ip.c_str(), port, user.c_str(), password.c_str());
}

int CLogin::LogoutLocked()
{
    m_bEncrypt = false;
    m_nStep = LOGIN_STEP_IDLE;
    m_nAwaitSeq = -1;
    if (!m_pIGeneral)
        return 0;
    int ret = m_pIGeneral->Logout();
    if (ret < 0) {
        QBX_INFO(kLog, "Logout app error: %d", ret);
        return ret;
    }
    return 0;
}

int CLogin::Logout()
{
    StateLock lock(*this);
    return LogoutLocked();
}

int CLogin::CancelLogin()
{
    StateLock lock(*this);
    if (m_nStep == LOGIN_STEP_CMD_OK)
        return 0;
    DestroyTimer();
    ReleaseStepCallback();
    LogoutLocked();
    return 0;
}

int CLogin::GetLoginStatus(int* progress, char* text, int size)
{
    StateLock lock(*this);
    if (progress)
        *progress = LoginStepPercent(m_nStep, false);
    if (text && size > 0)
        qbx::DStr::strcpy_x(text, size_t(size), LoginStepText(m_nStep));
    return 0;
}

int CLogin::GetClientInfo(ClientInfo* out)
{
    StateLock lock(*this);
    if (!out || m_nStep != LOGIN_STEP_CMD_OK)
        return COMP_NOT_ALLOWED;
    out->Clear();
    out->nUserId = m_nUserId;
    CopyField(out->szUserName, sizeof out->szUserName, m_strUserName);
    CopyField(out->szPassword, sizeof out->szPassword, m_strPassword);
    CopyField(out->szUserType, sizeof out->szUserType, m_strUserType);
    CopyField(out->szServerIp, sizeof out->szServerIp, m_strServerIp);
    if (m_pIGeneral)
        m_pIGeneral->GetLocalAddress(out->szLocalIp, int(sizeof out->szLocalIp));
    CopyField(out->szPlatformVersion, sizeof out->szPlatformVersion, m_strPlatformVersion);
    out->nLevel = m_nLevel;
    out->nHideRecord = m_bHideRecord;
    out->nWebPort = m_nWebPort;
    memcpy(out->stLoginTime, m_loginTime, sizeof m_loginTime);
    return 0;
}

int CLogin::DetachComponent()
{
    DMessageQueue::Stop();
    {
        StateLock lock(*this);
        DestroyTimer();
        if (m_pIGeneral)
            m_pIGeneral->DelCallbackInfo(&CLogin::PavoCallback, this);
        m_pEntity = nullptr;
        m_pIGeneral = nullptr;
        m_pDeviceInfoComponent = nullptr;
        m_pTreeDataMgrComponent = nullptr;
        m_pAlarmAnalyseComponent = nullptr;
        m_pPtzComponent = nullptr;
    }
    qbx::DMutexGuard guard(m_listenerMutex);
    m_vecListener.clear();
    return 0;
}

int CLogin::GetLoginState()
{
    StateLock lock(*this);
    switch (m_nStep) {
    case LOGIN_STEP_CMD_DEVICEINFO: return -2;
    case LOGIN_STEP_TIMEOUT: return -3;
    case LOGIN_STEP_CMD_FAV:
    case LOGIN_STEP_CMD_ALARMCTRL:
    case LOGIN_STEP_CMD_OK: return 0;
    default: return -1;
    }
}

int CLogin::ChangeUserPassword(int userId, const char* oldPassword, const char* newPassword)
{
    StateLock lock(*this);
    if (m_nStep != LOGIN_STEP_CMD_OK || !m_pIGeneral)
        return COMP_NOT_ALLOWED;
    int ret = m_pIGeneral->ChangeUserPsw(userId, oldPassword, newPassword);
    if (ret < 0) {
        QBX_ERROR(kLog, "ChangeUserPassword failed. ret:%d", ret);
        return ret;
    }
    return 0;
}

int CLogin::CmsDisconnect()
{
    Logout();
    CmsClose();
    return 0;
}

void CLogin::CmsClose()
{
    {
        qbx::DMutexGuard guard(m_listenerMutex);
        for (IClientInitListener* l : m_vecListener)
            l->OnCmsDisconnect();
    }
    QBX_INFO(kLog, "processPavoMsg cms close.");
    if (m_pDeviceInfoComponent)
        m_pDeviceInfoComponent->ClearStatus();
    if (m_pTreeDataMgrComponent)
        m_pTreeDataMgrComponent->ClearTree();
}

void CLogin::OnMessage(qbx::DMessage* msg)
{
    DLoginStepMessage* step = dynamic_cast<DLoginStepMessage*>(msg);
    if (step)
        processMsg(step->nStepCmd);
}

void CLogin::processMsg(int stepCmd)
{
    StateLock lock(*this);
    switch (stepCmd) {
    case LOGIN_STEP_CMD_PRELOGIN: {
        if (m_nStep != LOGIN_STEP_CMD_PRELOGIN)
            break; // the run this step belonged to has ended
        if (!m_pIGeneral) {
            QBX_ERROR(kLog, "processMsg LOGIN_STEP_CMD_PRELOGIN failed. m_pIGeneral==NULL");
            break;
        }
        m_pIGeneral->DelCallbackInfo(&CLogin::PavoCallback, this);
        int ret = m_pIGeneral->AddCallbackInfo(&CLogin::PavoCallback, this);
        if (ret != 0) {
            QBX_ERROR(kLog, "processMsg m_pIGeneral AddCallbackInfo failed. ret:%d", ret);
            break;
        }
        ret = m_pIGeneral->PreLogin(m_strServerIp.c_str(), m_nServerPort, m_strUserName.c_str());
        if (ret == -2)
            StopOnFailure(LOGIN_CODE_RELOGIN);
        else if (ret == -1)
            StopOnFailure(LOGIN_CODE_UNKNOWN);
        else
            m_nAwaitSeq = ret;
        break;
    }
    case LOGIN_STEP_CMD_LOGIN: {
        if (m_nStep != LOGIN_STEP_CMD_LOGIN || !m_pIGeneral)
            break;
        int ret = m_bEncrypt ? m_pIGeneral->LoginWithEncryption(m_strServerIp.c_str(), m_nServerPort,
                                                                m_strUserName.c_str(), m_strPassword.c_str())
                             : m_pIGeneral->Login(m_strServerIp.c_str(), m_nServerPort, m_strUserName.c_str(),
                                                  m_strPassword.c_str(), 1);
        if (ret == -2)
            StopOnFailure(LOGIN_CODE_RELOGIN);
        else if (ret == -1)
            StopOnFailure(LOGIN_CODE_UNKNOWN);
        else
            m_nAwaitSeq = ret;
        break;
    }
    case LOGIN_STEP_CMD_DEVICEINFO: {
        if (m_nStep != LOGIN_STEP_CMD_DEVICEINFO)
            break;
        if (!m_pDeviceInfoComponent) {
            QBX_ERROR(kLog, "processMsg LOGIN_STEP_CMD_DEVICEINFO m_pDeviceInfoComponent is NULL");
            StopOnFailure(LOGIN_CODE_DEVICEINFO_FAIL);
            break;
        }
        m_pDeviceInfoComponent->SetInitCallback(this);
        int ret = m_pDeviceInfoComponent->GetOrgFromSvr();
        if (ret < 0) {
            QBX_ERROR(kLog, "processMsg LOGIN_STEP_CMD_DEVICEINFO GetOrgFromSvr failed. ret:%d", ret);
            StopOnFailure(LOGIN_CODE_DEVICEINFO_FAIL);
            break;
        }
        QBX_INFO(kLog, "processMsg LOGIN_STEP_CMD_DEVICEINFO waiting for ORG...");
        NotifyStatus(LOGIN_CODE_INITING_DEVICEINFO);
        break;
    }
    case LOGIN_STEP_CMD_FAV: {
        if (m_nStep != LOGIN_STEP_CMD_FAV)
            break;
        if (!m_pTreeDataMgrComponent) {
            QBX_ERROR(kLog, "processMsg LOGIN_STEP_CMD_FAV m_pTreeDataMgrComponent is NULL");
            NotifyStatus(LOGIN_CODE_FAV_FAIL);
        } else {
            int ret = m_pTreeDataMgrComponent->GetFavFromSvr();
            if (ret < 0) {
                QBX_ERROR(kLog, "processMsg LOGIN_STEP_CMD_FAV GetFavFromSvr failed. ret:%d", ret);
                NotifyStatus(LOGIN_CODE_FAV_FAIL);
            }
        }
        QBX_INFO(kLog, "processMsg LOGIN_STEP_CMD_FAV get fav");
        NextStep(false);
        break;
    }
    case LOGIN_STEP_CMD_ALARMCTRL: {
        if (m_nStep != LOGIN_STEP_CMD_ALARMCTRL)
            break;
        if (!m_pAlarmAnalyseComponent) {
            QBX_ERROR(kLog, "processMsg LOGIN_STEP_CMD_ALARMCTRL m_pAlarmAnalyseComponent is NULL");
            NotifyStatus(LOGIN_CODE_ALARMCTRL_FAIL);
        } else {
            m_pAlarmAnalyseComponent->SetInitCallback(this);
            int ret = m_pAlarmAnalyseComponent->Init(m_pEntity, m_pDeviceInfoComponent);
            if (ret != 0) {
                QBX_ERROR(kLog, "processMsg LOGIN_STEP_CMD_ALARMCTRL Init failed. ret:%d", ret);
                NotifyStatus(LOGIN_CODE_ALARMCTRL_FAIL);
            } else if (m_pAlarmAnalyseComponent->InitAlarmScheme() == 0) {
                QBX_INFO(kLog, "processMsg LOGIN_STEP_CMD_ALARMCTRL InitAlarmScheme sucess.");
            } else {
                QBX_ERROR(kLog, "processMsg LOGIN_STEP_CMD_ALARMCTRL InitAlarmScheme failed.");
            }
        }
        QBX_INFO(kLog, "processMsg LOGIN_STEP_CMD_ALARMCTRL get scheme.");
        NextStep(false);
        break;
    }
    case LOGIN_STEP_CMD_OK: {
        if (m_nStep != LOGIN_STEP_CMD_OK)
            break;
        QBX_INFO(kLog, "processMsg LOGIN_STEP_CMD_OK");
        time_t now = time(nullptr);
        struct tm t;
        localtime_r(&now, &t);
        const int fields[6] = {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
        memcpy(m_loginTime, fields, sizeof fields);
        if (m_pIGeneral) {
            m_pIGeneral->DelCallbackInfo(&CLogin::PavoCallback, this);
            m_pIGeneral->AddCallbackInfo(&CLogin::PavoCallback, this);
        }
        NotifyStatus(LOGIN_CODE_OK);
        DestroyTimer();
        m_runDone = true;
        TellServerListFailure();
        break;
    }
    case LOGIN_STEP_CMD_PAVO: processPavoMsg(); break;
    default:
        QBX_ERROR(kLog, "processMsg failed. step:%d", m_nStep);
        NotifyStatus(LOGIN_CODE_UNKNOWN);
        break;
    }
}

int CLogin::PavoCallback(int, Pavo::PavoCBMessage* msg, void* user)
{
    CLogin* self = static_cast<CLogin*>(user);
    if (self && msg)
        self->CollectAnswer(msg);
    return 0;
}

void CLogin::CollectAnswer(Pavo::PavoCBMessage* msg)
{
    LoginAnswer a;
    a.nCmd = msg->nCmd;
    a.nKind = msg->nKind;
    a.nSequence = msg->nSequence;
    a.nResult = msg->nResult;
    if (msg->nCmd == kCmdPreLogin || msg->nCmd == kCmdLogin || msg->nCmd == kCmdLoginEncrypt) {
        if (auto* r = dynamic_cast<Pavo::LoginMsg*>(msg)) {
            a.nUserId = r->userId;
            a.serverIp = Field(r->serverIp, sizeof r->serverIp);
            a.nPort = r->serverPort;
            a.userName = Field(r->userName, sizeof r->userName);
            a.password = Field(r->password, sizeof r->password);
            a.nLevel = r->userLevel;
            a.clientVersion = Field(r->clientVersion, sizeof r->clientVersion);
            a.platformVersion = Field(r->platformVersion, sizeof r->platformVersion);
            a.nHideRecord = r->hideRecord == 1 ? 1 : 0;
            a.nWebPort = r->webPort > 0 ? r->webPort : 80;
        }
    } else if (msg->nCmd == kCmdGetOwnerFile) {
        if (auto* r = dynamic_cast<Pavo::GetOwnerFileMsg*>(msg))
            a.fileName = Field(r->fileName, sizeof r->fileName);
    } else if (msg->nCmd == kCmdServerInfo) {
        auto* r = dynamic_cast<Pavo::GetServerInfoMsg*>(msg);
        if (!r || msg->nKind != Pavo::PAVO_KIND_NOTIFY)
            return;
        a.nServerType = r->serverType;
    } else if (msg->nCmd == kCmdChangePassword) {
        if (auto* r = dynamic_cast<Pavo::ChangeUserPswMsg*>(msg)) {
            a.nUserId = r->unitId;
            a.password = Field(r->oldPassword, sizeof r->oldPassword);
            a.newPassword = Field(r->newPassword, sizeof r->newPassword);
        }
    } else if (msg->nCmd == kCmdOrgChange) {
        auto* r = dynamic_cast<Pavo::OrgChangeMsg*>(msg);
        if (!r || r->changeKind != kOrgChangeUserLevel)
            return;
        a.nChangeType = r->changeKind;
        a.changeText = Field(r->changeText, sizeof r->changeText);
    }
    {
        qbx::DMutexGuard guard(m_pendingMutex);
        m_lstPendingMsg.push_back(std::move(a));
    }
    PushStep(LOGIN_STEP_CMD_PAVO);
}

void CLogin::processPavoMsg()
{
    LoginAnswer a;
    {
        qbx::DMutexGuard guard(m_pendingMutex);
        if (m_lstPendingMsg.empty())
            return;
        a = std::move(m_lstPendingMsg.front());
        m_lstPendingMsg.pop_front();
    }
    if (a.nCmd == kCmdOrgChange) {
        StateLock lock(*this);
        m_nLevel = atoi(a.changeText.c_str());
        return;
    }
    StateLock lock(*this);
    if (m_nStep == LOGIN_STEP_TIMEOUT) {
        QBX_INFO(kLog, "processPavoMsg current status is timeout. cmd:%d, ret:%d", a.nCmd, a.nResult);
        LogoutLocked();
        return;
    }
    switch (a.nCmd) {
    case kCmdPreLogin:
        if (m_nStep != LOGIN_STEP_CMD_PRELOGIN || a.nSequence != m_nAwaitSeq) {
            QBX_INFO(kLog, "processPavoMsg late pre-login answer dropped. seq:%d, step:%d", a.nSequence, m_nStep);
            return;
        }
        if (a.nResult == kResultPlainLogin || a.nResult == kResultEncryptLogin) {
            m_bEncrypt = a.nResult == kResultEncryptLogin;
            NextStep(false);
        } else {
            m_bEncrypt = false;
            QBX_ERROR(kLog, "processPavoMsg other err infor. cmd:%d, ret:%d", a.nCmd, a.nResult);
            StopOnFailure(LoginCodeOfResult(a.nResult));
        }
        return;
    case kCmdLogin:
    case kCmdLoginEncrypt: processLoginAnswer(a); return;
    case kCmdCmsClosed:
        if (m_nStep >= LOGIN_STEP_CMD_DEVICEINFO && m_nStep <= LOGIN_STEP_CMD_OK) {
            m_runLost = true;
            m_alarmFailPending = false;
        }
        if (m_nStep == LOGIN_STEP_CMD_OK) {
            CmsClose();
        } else {
            // Idle, this reports "NULL" with a failure: the listeners still
            // learn that the central server went away.
            NotifyStatus(LOGIN_CODE_NET_CLOSE);
            QBX_ERROR(kLog, "processPavoMsg login failed. cmd:%d, ret:%d", a.nCmd, a.nResult);
        }
        return;
    case kCmdServerInfo:
        if (a.nResult == 0 || m_nStep < LOGIN_STEP_CMD_LOGIN || m_nStep > LOGIN_STEP_CMD_OK)
            return;
        QBX_ERROR(kLog, "server list of type %d cannot be read. ret:%d", a.nServerType, a.nResult);
        m_serverListFailed = true;
        TellServerListFailure();
        return;
    case kCmdGetOwnerFile:
        // The favourites are not waited for; their answer still tells
        // whether the step did its work.
        if (a.fileName != kFavouritesFile || m_nStep < LOGIN_STEP_CMD_FAV || m_nStep > LOGIN_STEP_CMD_OK)
            return;
        if (a.nResult != 0)
            StepFailed(LOGIN_STEP_CMD_FAV, LoginFavCodeOfResult(a.nResult), a.nResult);
        return;
    case kCmdChangePassword: {
        int kind = 21, code = a.nResult;
        if (a.nResult == 0) {
            m_nUserId = a.nUserId;
            m_strPassword = a.newPassword;
            QBX_INFO(kLog, "processPavoMsg modify password sucess.");
            kind = 20;
        } else {
            QBX_ERROR(kLog, "processPavoMsg modify password failed. ret:%d", a.nResult);
        }
        qbx::DMutexGuard guard(m_listenerMutex);
        for (IClientInitListener* l : m_vecListener)
            l->OnUserNotify(l, kind, code);
        return;
    }
    default: return;
    }
}

void CLogin::NewRunRecord(bool keepPrevious)
{
    if (!keepPrevious || (m_runLost && m_runFailStep == 0)) {
        // A loss with every step done is no repeated failure.
        m_lostFailStep = 0;
        m_lostFailResult = 0;
    }
    m_runFailStep = 0;
    m_runFailResult = 0;
    m_runLost = false;
    m_alarmFailPending = false;
    m_serverListFailed = false;
    m_serverListTold = false;
    m_runDone = false;
}

void CLogin::TellServerListFailure()
{
    if (!m_serverListFailed || m_serverListTold || !m_runDone || m_nStep != LOGIN_STEP_CMD_OK)
        return;
    m_serverListTold = true;
    NotifyStatus(LOGIN_CODE_SERVER_LIST_UNREADABLE);
}

void CLogin::StepFailed(int step, int code, int result)
{
    QBX_ERROR(kLog, "login step %d failed. ret:%d", step, result);
    // A lost connection fails the later steps' requests too: the earliest
    // step that failed is the one that failed.
    if (m_runFailStep == 0 || step < m_runFailStep) {
        m_runFailStep = step;
        m_runFailResult = result;
    }
    if (step == LOGIN_STEP_CMD_ALARMCTRL) {
        if (m_runLost || !m_timerMgrStarted)
            return;
        if (m_alarmFailTimerId < 0)
            m_alarmFailTimerId = m_timerMgr.CreateTimer(this);
        m_alarmFailPending = m_timerMgr.StartTimer(m_alarmFailTimerId, kAlarmFailGraceMs) == 0;
        return;
    }
    // A request the connection loss ended, or that could not be sent any more,
    // is told with the loss, when it repeats.
    if (result != Pavo::PAVO_RET_REQUEST_TIMEOUT && result != Pavo::PAVO_RET_SENDDATA_FAILED) {
        const int current = m_nStep;
        m_nStep = step;
        NotifyStatus(code);
        m_nStep = current;
    }
}

bool CLogin::StopOnRepeatedLoss()
{
    if (!m_runLost || m_runFailStep == 0 || m_nStep == LOGIN_STEP_IDLE)
        return false;
    if (m_runFailStep != m_lostFailStep || m_runFailResult != m_lostFailResult) {
        m_lostFailStep = m_runFailStep;
        m_lostFailResult = m_runFailResult;
        return false;
    }
    // The same step failed the same way before the last loss: logging in
    // again would only repeat it.
    QBX_ERROR(kLog, "login step %d failed twice the same way (ret:%d): automatic re-login stopped", m_runFailStep,
              m_runFailResult);
    const int step = m_runFailStep;
    NewRunRecord(false);
    m_nStep = step;
    StopOnFailure(LoginStepLostCode(step));
    if (m_pIGeneral)
        m_pIGeneral->DelCallbackInfo(&CLogin::PavoCallback, this);
    return true;
}

void CLogin::processLoginAnswer(const LoginAnswer& a)
{
    const bool relogin = m_nStep == LOGIN_STEP_CMD_OK;
    if (!relogin && (m_nStep != LOGIN_STEP_CMD_LOGIN || a.nSequence != m_nAwaitSeq)) {
        QBX_INFO(kLog, "processPavoMsg late login answer dropped. seq:%d, step:%d", a.nSequence, m_nStep);
        return;
    }
    if (a.nResult != 0) {
        QBX_ERROR(kLog, "processPavoMsg login to svr failed.cbMsg->m_retVal = %d", a.nResult);
        // A failed login of the SDK's own ends the initialised client too; it
        // is told as a login failure (step 6 would tell "Client Init OK").
        if (relogin)
            m_nStep = LOGIN_STEP_CMD_LOGIN;
        StopOnFailure(LoginCodeOfResult(a.nResult));
        return;
    }
    if (relogin) {
        // The run before was lost: its failures, complete by now, are checked
        // against the run lost before it.
        if (StopOnRepeatedLoss())
            return;
        NewRunRecord(true);
        m_nStep = LOGIN_STEP_CMD_LOGIN;
        StartTimer();
        QBX_INFO(kLog, "processPavoMsg relogin to svr sucess.");
    } else {
        m_nUserId = a.nUserId;
        m_strUserName = a.userName.empty() ? m_strUserName : a.userName;
        m_strPassword = a.password.empty() ? m_strPassword : a.password;
        if (!a.serverIp.empty())
            m_strServerIp = a.serverIp;
        m_nLevel = a.nLevel;
        m_nWebPort = a.nWebPort;
        m_bHideRecord = a.nHideRecord;
        m_strPlatformVersion = a.platformVersion;
        m_strUserType = "operator";
        QBX_INFO(kLog, "processPavoMsg login to svr sucess.");
    }
    if (m_bCheckVersion && IsClientOlder(m_versionFile.c_str(), a.clientVersion.c_str())) {
        NotifyStatus(LOGIN_CODE_UPDATE_CLIENT);
        DestroyTimer();
        ReleaseStepCallback();
        LogoutLocked();
        return;
    }
    NotifyStatus(LOGIN_CODE_OK);
    NextStep(m_bLoginOnly);
}

int CLogin::OnInitCallback(int type, int result)
{
    StateLock lock(*this);
    if (m_nStep == LOGIN_STEP_TIMEOUT) {
        QBX_INFO(kLog, "OnInitCallback current status is timeout. step:%d, type:%d, ret:%d", m_nStep, type, result);
        return COMP_LOGIN_TIMED_OUT;
    }
    switch (type) {
    case MODULE_INIT_TYPE_DEVICEINFO:
        if (m_nStep != LOGIN_STEP_CMD_DEVICEINFO) {
            QBX_INFO(kLog, "OnInitCallback late device information report dropped. step:%d, ret:%d", m_nStep, result);
            break;
        }
        if (result == 0) {
            QBX_INFO(kLog, "OnInitCallback MODULE_INIT_TYPE_DEVICEINFO sucess.");
            NotifyStatus(LOGIN_CODE_OK);
            NextStep(false);
        } else {
            QBX_ERROR(kLog, "OnInitCallback MODULE_INIT_TYPE_DEVICEINFO failed. ret:%d", result);
            StopOnFailure(LOGIN_CODE_DEVICEINFO_FAIL);
        }
        break;
    case MODULE_INIT_TYPE_ALARMCTRL:
        QBX_INFO(kLog, "OnInitCallback type:%d %s", type, result == 0 ? "sucess" : "failed");
        if (result != 0 && m_nStep >= LOGIN_STEP_CMD_ALARMCTRL && m_nStep <= LOGIN_STEP_CMD_OK)
            StepFailed(LOGIN_STEP_CMD_ALARMCTRL, LOGIN_CODE_ALARMCTRL_FAIL, result);
        break;
    case MODULE_INIT_TYPE_FAV:
    case MODULE_INIT_TYPE_PREPOINT:
        QBX_INFO(kLog, "OnInitCallback type:%d %s", type, result == 0 ? "sucess" : "failed");
        break;
    default: break;
    }
    return COMP_LOGIN_REFUSED;
}

void CLogin::OnTimer(int timerId)
{
    StateLock lock(*this);
    if (timerId == m_alarmFailTimerId) {
        m_timerMgr.PauseTimer(timerId); // once
        if (m_alarmFailPending && !m_runLost && m_nStep >= LOGIN_STEP_CMD_ALARMCTRL && m_nStep <= LOGIN_STEP_CMD_OK) {
            const int current = m_nStep;
            m_nStep = LOGIN_STEP_CMD_ALARMCTRL;
            NotifyStatus(LOGIN_CODE_ALARMCTRL_FAIL);
            m_nStep = current;
        }
        m_alarmFailPending = false;
        return;
    }
    QBX_INFO(kLog, "OnTimeout id:%d", timerId);
    if (timerId != m_nTimerId || !m_timerArmed)
        return;
    if (m_nStep != LOGIN_STEP_CMD_OK) {
        NotifyStatus(LOGIN_CODE_TIMEOUT);
        LogoutLocked();
        m_nStep = LOGIN_STEP_TIMEOUT;
    }
    DestroyTimer();
}

} // namespace Wyn
