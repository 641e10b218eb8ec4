#include "sdk/Module/PESClientSession.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/PESClientMdl.h"
#include "protocol/CFLMessage.h"
#include "protocol/messages/CFLCUConnectToDMS.h"
#include "qbx/DNetUtil.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include <new>

namespace Pavo {

PESClientSession::PESClientSession(PavoEntityImpl* entity, PESClientMdl* module,
                                   const std::vector<PavoServerEntry>& addresses, const char* serverId,
                                   uint32_t clientId, qbx::DNetEngine* engine, const std::string& userName)
    : ServerSession(kUnitClient), m_module(module), m_addresses(addresses), m_entity(entity),
      m_serverId(std::string(serverId ? serverId : "").substr(0, 31)), m_userName(userName)
{
    SetUserId(clientId);
    SetSessionEngine(engine);
}

PESClientSession::~PESClientSession()
{
    QBX_INFO("sdk", "[PXK] PESClientSession::~PESClientSession serverId[%s]", m_serverId.c_str());
}

bool PESClientSession::ConnectToPesServer()
{
    if (IsConnected())
        return true;
    std::vector<qbx::RemoteAddrStat> list(m_addresses.size());
    for (size_t i = 0; i < m_addresses.size(); ++i) {
        qbx::DStr::strcpy_x(list[i].szIp, sizeof list[i].szIp, m_addresses[i].serverIp);
        list[i].nPort = m_addresses[i].serverPort;
        list[i].bReachable = 0;
    }
    if (list.empty())
        return false;
    qbx::DNetUtil::CheckTcpConnect(list.data(), int(list.size()), kProbeTimeoutMs, 0);
    for (const qbx::RemoteAddrStat& entry : list) {
        if (!entry.bReachable)
            continue;
        // A new connection starts a new stream.
        m_pAssembler->reset();
        if (ConnectServer(entry.szIp, entry.nPort) == 0) {
            m_strServerIp = entry.szIp;
            m_nServerPort = entry.nPort;
            return true;
        }
    }
    return false;
}

int PESClientSession::Login()
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_SERVER_LOGIN);
    CFLCUConnectToDMSRequest* req = msg.get() ? new (std::nothrow) CFLCUConnectToDMSRequest() : nullptr;
    if (!req)
        return -1;
    int sequence = m_entity ? m_entity->GetSequence() : 1;
    req->setServer(m_strServerIp.c_str(), m_nServerPort);
    req->setSequence(uint32_t(sequence));
    req->clientid = GetUserId();
    req->extend = 1;
    int ret = SendPdu(req);
    if (ret == 0 && m_module.get())
        m_module->PushWaitingMsg(sequence, msg.get());
    return ret;
}

int PESClientSession::StopSession()
{
    // Disconnect before the hook mutex: the close path takes the session
    // mutex first and the hook mutex second.
    DisconnectServer();
    ReleaseSocketHandler();
    qbx::DRef<PESClientMdl> module;
    {
        qbx::DMutexGuard guard(m_hookMutex);
        module = m_module;
        m_module = qbx::DRef<PESClientMdl>();
    }
    QBX_INFO("sdk", "[PXK] PESClientSession::StopSession serverId[%s]", m_serverId.c_str());
    return 0;
}

int PESClientSession::onRawData(const char* data, int length)
{
    if (!data || length < 1)
        return 0;
    qbx::DMutexGuard guard(m_hookMutex);
    if (!m_module.get())
        return 0;
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_NET_PDU);
    NetPduMsg* record = RecordOf<NetPduMsg>(msg.get());
    if (!record)
        return -1;
    record->SetData(length, data);
    qbx::DStr::strcpy_x(record->serverId, sizeof record->serverId, m_serverId.c_str());
    msg->SendTo(nullptr, m_module.get(), true);
    return 0;
}

void PESClientSession::RouteMessage(CFLMessage* message, const char* body, int bodyLength)
{
    qbx::DRef<PESClientMdl> module;
    {
        qbx::DMutexGuard guard(m_hookMutex);
        module = m_module;
    }
    if (module.get())
        module->OnSessionMessage(this, message, body, bodyLength);
}

void PESClientSession::DealWithNetClose(int sid, int)
{
    m_loggedIn = false;
    if (sid != GetSocketId())
        return;
    bool wasConnected = IsConnected();
    {
        qbx::DMutexGuard guard(m_hookMutex);
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_SERVER_DIS_CONNECT);
        ServerDisConnectMsg* record = RecordOf<ServerDisConnectMsg>(msg.get());
        if (record && m_module.get() && wasConnected) {
            qbx::DStr::strcpy_x(record->szServerId, sizeof record->szServerId, m_serverId.c_str());
            qbx::DStr::strcpy_x(record->szServerIp, sizeof record->szServerIp, m_strServerIp.c_str());
            msg->SendTo(nullptr, m_module.get(), true);
        }
    }
    DisconnectServer();
    QBX_INFO("sdk", "[PXK] PESClientSession::DealWithNetClose serverId[%s]", m_serverId.c_str());
}

} // namespace Pavo
