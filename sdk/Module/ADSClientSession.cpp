#include "sdk/Module/ADSClientSession.h"
#include "sdk/Module/ADSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/messages/CFLAlarmLogin.h"
#include "protocol/messages/CFLSetAlarmEnable.h"
#include "qbx/DNetUtil.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>
#include <new>

namespace Pavo {

ADSClientSession::ADSClientSession(PavoEntityImpl* entity, ADSClientMdl* module,
                                   const std::vector<PavoServerEntry>& addresses, const char* serverId,
                                   uint32_t clientId, qbx::DNetEngine* engine, const std::string& loginText)
    : ServerSession(kUnitClient), m_module(module), m_addresses(addresses), m_entity(entity),
      m_serverId(std::string(serverId ? serverId : "").substr(0, 31)), m_loginText(loginText)
{
    SetUserId(clientId);
    SetSessionEngine(engine);
}

ADSClientSession::~ADSClientSession() = default;

bool ADSClientSession::ConnectToAdsServer()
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
        m_pAssembler->reset();
        if (ConnectServer(entry.szIp, entry.nPort) == 0) {
            m_strServerIp = entry.szIp;
            m_nServerPort = entry.nPort;
            return true;
        }
    }
    return false;
}

int ADSClientSession::SendLoginADSPdu()
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_ADS_LOGIN);
    ADSLoginMsg* record = RecordOf<ADSLoginMsg>(msg.get());
    CFLLoginRequest* req = record ? new (std::nothrow) CFLLoginRequest() : nullptr;
    if (!req)
        return -1;
    qbx::DStr::strcpy_x(record->szServerId, sizeof record->szServerId, m_serverId.c_str());
    int sequence = m_entity ? m_entity->GetSequence() : 1;
    req->setServer(m_strServerIp.c_str(), m_nServerPort);
    req->setSequence(uint32_t(sequence));
    QBX_INFO("sdk", "[PXK] ADSClientSession::SendLoginADSPdu sequence[%d] serverId[%s] ip[%s]", sequence,
             m_serverId.c_str(), m_strServerIp.c_str());
    int ret = SendPdu(req);
    if (ret == 0 && m_module.get())
        m_module->PushWaitingMsg(sequence, msg.get());
    return ret;
}

int ADSClientSession::SendScheme(const char* xml, uint32_t size, PavoMessage* park)
{
    CFLSetAlarmEnableRequest* req = new (std::nothrow) CFLSetAlarmEnableRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    int sequence = m_entity ? m_entity->GetSequence() : 1;
    req->setServer(m_strServerIp.c_str(), m_nServerPort);
    req->setSequence(uint32_t(sequence));
    if (req->setXml(xml, size) != 0) {
        req->release();
        return PAVO_RET_SERIALIZE_PDU_FAILED;
    }
    // The prefix and the scheme travel as one body behind the header.
    std::string body(req->prefix(), req->prefixLength());
    body.append(xml ? xml : "", size);
    QBX_INFO("sdk", "[PXK] ADSClientSession::HandleSetAlarmEnable sequence[%d] serverId[%s] ip[%s]", sequence,
             m_serverId.c_str(), m_strServerIp.c_str());
    int ret = SendPduWithData(req, body.data(), int(body.size()));
    if (ret == 0 && park && m_module.get())
        m_module->PushWaitingMsg(sequence, park);
    return ret;
}

int ADSClientSession::HandleSetAlarmEnable(PavoMessage* msg)
{
    SetAlarmEnableMsg* record = RecordOf<SetAlarmEnableMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    return SendScheme(record->data.Data(), uint32_t(record->data.Length()), msg);
}

int ADSClientSession::HandleSendEmptyXml()
{
    static const char kEmpty[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Alarm/>\n";
    return SendScheme(kEmpty, uint32_t(sizeof kEmpty - 1), nullptr);
}

int ADSClientSession::StopSession()
{
    DisconnectServer();
    ReleaseSocketHandler();
    qbx::DRef<ADSClientMdl> module;
    {
        qbx::DMutexGuard guard(m_hookMutex);
        module = m_module;
        m_module = qbx::DRef<ADSClientMdl>();
    }
    return 0;
}

int ADSClientSession::onRawData(const char* data, int length)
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

void ADSClientSession::RouteMessage(CFLMessage* message, const char* body, int bodyLength)
{
    qbx::DRef<ADSClientMdl> module;
    {
        qbx::DMutexGuard guard(m_hookMutex);
        module = m_module;
    }
    if (module.get())
        module->OnSessionMessage(this, message, body, bodyLength);
}

void ADSClientSession::DealWithNetClose(int sid, int)
{
    if (sid != GetSocketId())
        return;
    m_loggedIn = false;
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
    QBX_INFO("sdk", "[PXK] ADSClientSession::DealWithNetClose serverId[%s]", m_serverId.c_str());
}

} // namespace Pavo
