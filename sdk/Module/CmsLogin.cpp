// Login (plain, pre-login and digest), heartbeat, connection loss, automatic
// re-login and logout of the central server client.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsDigest.h"
#include "sdk/Module/CmsRecordOf.h"
#include "model/DGroupParser.h"
#include "protocol/messages/CFLCULogin.h"
#include "protocol/messages/CFLCULogout.h"
#include "protocol/messages/CuLoginDigest.h"
#include "protocol/XmlHelper.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <string>

namespace Pavo {

namespace {

std::string Trim(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return std::string();
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Port of the first "address:port" entry of webAddrs whose address is ip; -1 when none.
int WebPortOf(const std::string& webAddrs, const char* ip)
{
    size_t pos = 0;
    while (pos <= webAddrs.size()) {
        size_t bar = webAddrs.find('|', pos);
        std::string entry = webAddrs.substr(pos, bar == std::string::npos ? std::string::npos : bar - pos);
        size_t colon = entry.find(':');
        std::string addr = Trim(entry.substr(0, colon));
        std::string port = colon == std::string::npos ? std::string() : Trim(entry.substr(colon + 1));
        if (!addr.empty() && addr == ip)
            return port.empty() ? 80 : qbx::DStr::atoi(port.c_str());
        if (bar == std::string::npos)
            break;
        pos = bar + 1;
    }
    return -1;
}

} // namespace

void CMSClientMdl::RegisterLoginGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_PRE_LOGIN, [](CMSClientMdl& m, PavoMessage* p) { return m.HandlePreLogin(p); });
    t.AddRequest(PAVO_CMD_LOGIN, [](CMSClientMdl& m, PavoMessage* p) { return m.HandleLogin(p); });
    t.AddRequest(PAVO_CMD_LOGIN_WITH_ENCRYPTION,
                 [](CMSClientMdl& m, PavoMessage* p) { return m.HandleLoginWithEncryption(p); });
    t.AddRequest(PAVO_CMD_LOGOUT, [](CMSClientMdl& m, PavoMessage* p) { return m.HandleLogout(p); });
    t.AddAnswer(OP_cuLogin, [](CMSClientMdl& m, CFLMessage* a, const char* body, int length, PavoMessage* p) {
        // An answer whose body is no document carries no login.
        XmlHelper x;
        return m.OnLoginResponse(a, p, body && length > 0 && x.parse(body, size_t(length)) == 0);
    });
}

int CMSClientMdl::HandlePreLogin(PavoMessage* msg)
{
    QBX_INFO("sdk", "CMSClientMdl::HandlePreLogin()");
    if (m_bLogin)
        return PAVO_RET_ALREADY_LOGIN;
    return SendLogin(msg, PAVO_CMD_PRE_LOGIN);
}

int CMSClientMdl::HandleLogin(PavoMessage* msg)
{
    QBX_INFO("sdk", "CMSClientMdl::HandleLogin()");
    m_bEncryptLogin = false;
    if (m_bLogin || IsConnected()) {
        QBX_INFO("sdk", "CMSClientMdl::AlreadyLogin bLogin:%d bConnect:%d", int(m_bLogin), int(IsConnected()));
        return PAVO_RET_ALREADY_LOGIN;
    }
    return SendLogin(msg, PAVO_CMD_LOGIN);
}

int CMSClientMdl::HandleLoginWithEncryption(PavoMessage* msg)
{
    QBX_INFO("sdk", "CMSClientMdl::HandleLoginWithEncryption()");
    m_bEncryptLogin = true;
    if (m_bLogin)
        return PAVO_RET_ALREADY_LOGIN;
    return SendLogin(msg, PAVO_CMD_LOGIN_WITH_ENCRYPTION);
}

int CMSClientMdl::SendLogin(PavoMessage* msg, int command)
{
    LoginMsg* record = dynamic_cast<LoginMsg*>(msg->GetInnerMsg());
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    if (command == PAVO_CMD_LOGIN) {
        PavoEntityImpl* entity = GetEntity();
        if (!entity || !entity->GetPlainLoginAllowed()) {
            QBX_ERROR("sdk", "CMSClientMdl::SendLogin plain login refused: the password is not sent in clear text");
            return PAVO_RET_PLAIN_LOGIN_REFUSED;
        }
        QBX_INFO("sdk", "warning: CMSClientMdl::SendLogin sends the password in clear text (plain login allowed)");
    }
    char ip[sizeof record->serverIp + 1] = {};
    qbx::DStr::strcpy_x(ip, sizeof ip, record->serverIp);
    if (Connect(ip, record->serverPort) < 0)
        return PAVO_RET_NET_CONNECT_FAILED;
    char user[sizeof record->userName + 1] = {};
    char password[sizeof record->password + 1] = {};
    qbx::DStr::strcpy_x(user, sizeof user, record->userName);
    qbx::DStr::strcpy_x(password, sizeof password, record->password);
    {
        std::lock_guard<qbx::DMutex> g(m_userNameMutex);
        m_strUserName = user;
    }
    m_strPassword = password;
    if (command != PAVO_CMD_LOGIN_WITH_ENCRYPTION)
        m_nLoginType = record->loginType;
    m_loginSeq = NewSequence();

    CFLCULoginRequest* req = new (std::nothrow) CFLCULoginRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->id = 0;
    qbx::DStr::strcpy_x(req->username, sizeof req->username, user);
    req->_role = 0;
    req->_macAddr = m_strMacAddrs;
    if (command == PAVO_CMD_LOGIN) {
        qbx::DStr::strcpy_x(req->password, sizeof req->password, password);
        req->auth = 0;
        req->realm = kCuDefaultRealm;
        req->loginType = record->loginType;
    } else if (command == 3) {
        req->auth = 1;
        req->realm = kCuDefaultRealm;
        req->loginType = record->loginType;
    } else {
        req->auth = 1;
        req->realm = m_strRealm.empty() ? std::string(kCuDefaultRealm) : m_strRealm;
        req->nonce = m_strNonce;
        char ha1[33], response[33];
        DigestHex3(m_strUserName.c_str(), req->realm.c_str(), m_strPassword.c_str(), ha1);
        DigestHex2(ha1, m_strNonce.c_str(), response);
        req->response = response;
        req->loginType = 0;
    }
    return SendRequest(req, msg, m_loginSeq);
}

bool CMSClientMdl::StoreLoginChallenge(CFLMessage* answer, const char* body, int bodyLength)
{
    CFLCULoginResponse* login = dynamic_cast<CFLCULoginResponse*>(answer);
    XmlHelper x;
    if (!login || (body && bodyLength > 0 && x.parse(body, size_t(bodyLength)) != 0))
        return false;
    m_strRealm = login->realm;
    m_strNonce = login->nonce;
    m_bEncryptLogin = true;
    return true;
}

int CMSClientMdl::OnLoginResponse(CFLMessage* answer, PavoMessage* parked, bool readable)
{
    QBX_INFO("sdk", "[PXK] CMSClientMdl::OnLoginResponse()  m_loginSeq=%d", m_loginSeq);
    CFLCULoginResponse* login = readable ? dynamic_cast<CFLCULoginResponse*>(answer) : nullptr;
    if (m_loginSeq == 0 || int(answer->sequence()) != m_loginSeq) {
        // A login that a later one replaced: its caller still gets an answer,
        // and the session stays with the later login.
        parked->Reply(PAVO_RET_ALREADY_CANCELED);
        return 0;
    }
    m_loginSeq = 0;
    if (!login) {
        QBX_ERROR("sdk", "[PXK] CMSClientMdl: the login answer cannot be read");
        DisconnectServer();
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    SetUserId(login->id);
    SetSessionValue(answer->session());
    SetLoginTime(int64_t(time(nullptr)));
    m_bLogin = true;

    LoginMsg* record = dynamic_cast<LoginMsg*>(parked->GetInnerMsg());
    if (record) {
        record->userId = int32_t(login->id);
        record->userLevel = login->level;
        record->hideRecord = login->hideRecord == 1;
        record->whiteList = login->whiteList == 1;
        qbx::DStr::strcpy_x(record->clientVersion, sizeof record->clientVersion, login->_clientVersion);
        qbx::DStr::strcpy_x(record->platformVersion, sizeof record->platformVersion, login->_platFormVersion);
        record->defaultCustomer = login->_customerType == 0;
        record->isLeader = login->isLeader;
        if (!login->webAddrs.empty()) {
            int port = WebPortOf(login->webAddrs, m_strServerIp.c_str());
            if (port >= 0)
                record->webPort = port;
        }
    }
    PavoEntityImpl* entity = GetEntity();
    if (entity)
        entity->SetState(PavoEntityImpl::kStateLoggedIn);
    ReadLocalAddress();
    if (entity) {
        PavoLoginIdentity identity;
        identity.userId = login->id;
        identity.userName = m_strUserName;
        identity.localAddress = GetLocalAddr();
        identity.serverAddress = m_strServerIp;
        entity->SetLoginIdentity(identity);
    }
    parked->Reply(0);
    StartHeartbeat(login->expires);

    int reconnect = m_timerReConnet;
    if (reconnect != -1 && entity) {
        entity->PauseTimer(reconnect);
        QBX_INFO("sdk", "[PXK] CMSClientMdl::OnLoginResponse(), m_timerReConnet->stop, id = %d", reconnect);
        qbx::DRef<PavoMessage> note = NewReloginMsg(m_bEncryptLogin ? PAVO_CMD_LOGIN_WITH_ENCRYPTION : PAVO_CMD_LOGIN);
        LoginMsg* again = RecordOf<LoginMsg>(note.get());
        if (again) {
            again->userId = int32_t(login->id);
            again->userLevel = login->level;
            again->hideRecord = login->hideRecord == 1;
            again->whiteList = login->whiteList == 1;
            qbx::DStr::strcpy_x(again->clientVersion, sizeof again->clientVersion, login->_clientVersion);
            qbx::DStr::strcpy_x(again->platformVersion, sizeof again->platformVersion, login->_platFormVersion);
            // A notification does not repeat the credentials.
            memset(again->password, 0, sizeof again->password);
            again->nKind = PAVO_KIND_NOTIFY;
            QBX_INFO("sdk", "CMS OnLoginResponse ReConnet clientVersion [%s]", again->clientVersion);
            NotifyCallback(note.get());
        }
        for (int type : {PAVO_MDL_PCS, PAVO_MDL_SERVER_MGR, PAVO_MDL_SCS}) {
            PavoModule* dependant = entity->GetServerModule(type);
            if (dependant)
                dependant->Start();
        }
    }
    RequestLoginServerLists();
    for (int picType : {1, 2, 3, 6, 47}) {
        qbx::DRef<PavoMessage> ftp = PavoMessage::Create(PAVO_CMD_FTP_SERVER_INFO);
        FtpServerInfoMsg* info = ftp ? dynamic_cast<FtpServerInfoMsg*>(ftp->GetInnerMsg()) : nullptr;
        if (!info)
            continue;
        info->nOperation = picType;
        PostToSelf(ftp.get(), nullptr);
    }
    return 0;
}

void CMSClientMdl::StartHeartbeat(uint32_t expires)
{
    PavoEntityImpl* entity = GetEntity();
    if (!entity)
        return;
    int period = int(uint32_t(expires * 1000u) >> 2);
    m_keepAliveMs = int64_t(expires) * 1000;
    m_heartbeatWaitSince = -1;
    if (m_timerHeartBeat == -1) {
        m_timerHeartBeat = PavoEntityImpl::StartModuleTimer(this, period, entity);
        QBX_INFO("sdk", "[PXK] CMSClientMdl::OnLoginResponse(), m_timerHeartBeat->SetTimer, id = %d , ms = %d",
                 m_timerHeartBeat.load(), period);
    } else {
        entity->RestartTimer(m_timerHeartBeat, period);
        QBX_INFO("sdk", "[PXK] CMSClientMdl::OnLoginResponse(), m_timerHeartBeat->StartTimer, id = %d , ms = %d",
                 m_timerHeartBeat.load(), period);
    }
}

namespace {
int64_t MonotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

void CMSClientMdl::CheckKeepAlive()
{
    const int64_t now = MonotonicMs();
    if (m_keepAliveMs > 0 && m_heartbeatWaitSince >= 0 && now - m_heartbeatWaitSince >= m_keepAliveMs) {
        // A server that hangs with its connection open, or that no longer
        // answers heartbeats, is lost as a closed connection is.
        QBX_ERROR("sdk", "[PXK] CMSClientMdl: no heartbeat answer for %lld ms (keep-alive %lld ms), server lost",
                  (long long)(now - m_heartbeatWaitSince), (long long)m_keepAliveMs);
        m_heartbeatWaitSince = -1;
        DisconnectServer();
        HandleNetClose();
        return;
    }
    SendHeartBeat(NewSequence());
    if (m_heartbeatWaitSince < 0)
        m_heartbeatWaitSince = now;
}

void CMSClientMdl::OnTimer(int timerId)
{
    if (timerId == m_timerHeartBeat) {
        if (!m_bLogin)
            return;
        qbx::DRef<PavoMessage> hb = PavoMessage::Create(PAVO_CMD_CHECK_HB);
        if (hb && Filter(hb->GetInnerMsg()))
            hb->SendTo(nullptr, this, true);
    } else if (timerId == m_timerReConnet) {
        // The stored credentials belong to the queue thread: it builds the
        // pre-login of the re-login.
        qbx::DRef<PavoMessage> notice = PavoMessage::Create(PAVO_CMD_RECON_SERVER);
        if (notice)
            notice->SendTo(nullptr, this, true);
    }
}

qbx::DRef<PavoMessage> CMSClientMdl::NewReloginMsg(int command)
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(command);
    LoginMsg* record = RecordOf<LoginMsg>(msg.get());
    if (!record)
        return qbx::DRef<PavoMessage>();
    record->nCmd = command;
    qbx::DStr::strcpy_x(record->serverIp, sizeof record->serverIp, m_strServerIp.c_str());
    record->serverPort = m_nServerPort;
    qbx::DStr::strcpy_x(record->userName, sizeof record->userName, m_strUserName.c_str());
    qbx::DStr::strcpy_x(record->password, sizeof record->password, m_strPassword.c_str());
    record->loginType = 0;
    return msg;
}

void CMSClientMdl::ContinueRelogin(PavoMessage*)
{
    if (m_timerReConnet == -1)
        return;
    qbx::DRef<PavoMessage> login = NewReloginMsg(m_bEncryptLogin ? PAVO_CMD_LOGIN_WITH_ENCRYPTION : PAVO_CMD_LOGIN);
    if (login)
        login->SendTo(this, this, true);
}

void CMSClientMdl::HandleNetClose()
{
    PavoEntityImpl* entity = GetEntity();
    m_heartbeatWaitSince = -1;
    if (m_bLogin) {
        if (entity) {
            if (m_timerReConnet == -1) {
                m_timerReConnet = PavoEntityImpl::StartModuleTimer(this, m_reconnectPeriodMs, entity);
                QBX_INFO("sdk", "m_timerReConnet == INVALID_TIMER_ID and m_timerReConnet started first!");
            } else {
                entity->RestartTimer(m_timerReConnet, m_reconnectPeriodMs);
                QBX_INFO("sdk", "m_timerReConnet != INVALID_TIMER_ID and m_timerReConnet started !");
            }
        }
        m_bLogin = false;
        m_bFollowUpDone = false;
        DisconnectServer();
        for (int n : {1, 2, 4}) {
            Zqo::DGroupParser* parser = Parser(n);
            if (parser)
                parser->Clear();
        }
        ExpireParkedOfConnection();
        qbx::DRef<PavoMessage> close = PavoMessage::Create(PAVO_CMD_CMS_CLOSE);
        if (close && close->GetInnerMsg())
            close->GetInnerMsg()->nKind = PAVO_KIND_NOTIFY;
        NotifyCallback(close.get());
        if (entity) {
            for (int type : {PAVO_MDL_PCS, PAVO_MDL_SERVER_MGR, PAVO_MDL_SCS}) {
                PavoModule* dependant = entity->GetServerModule(type);
                if (dependant)
                    dependant->Stop();
            }
            if (m_timerHeartBeat != -1)
                entity->PauseTimer(m_timerHeartBeat);
        }
        return;
    }
    DisconnectServer();
    qbx::DRef<PavoMessage> login;
    if (m_loginSeq != 0 && PopWaitingMsg(m_loginSeq, login, m_connectionNo) == 0) {
        m_loginSeq = 0;
        login->Reply(PAVO_RET_NET_CONNECT_FAILED);
    }
    ExpireParkedOfConnection();
}

int CMSClientMdl::HandleLogout(PavoMessage* msg)
{
    PavoEntityImpl* entity = GetEntity();
    int reconnect = m_timerReConnet.exchange(-1);
    if (reconnect != -1 && entity)
        entity->DestroyTimer(reconnect);
    if (!m_bLogin && !IsConnected())
        return PAVO_RET_ALREADY_LOGOUT;
    LeaveSession();
    DisconnectServer();
    ExpireParkedOfConnection();
    msg->Reply(0);
    return 0;
}

void CMSClientMdl::LeaveSession()
{
    if (IsConnected()) {
        CFLCULogoutRequest* req = new (std::nothrow) CFLCULogoutRequest();
        if (req) {
            req->id = GetUserId();
            SendRequest(req, nullptr, NewSequence());
        }
    }
    m_bEncryptLogin = false;
    m_bLogin = false;
}

} // namespace Pavo
