#include "sdk/Module/DMSClientSession.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/DMSClientMdl.h"
#include "protocol/CFLMessage.h"
#include "protocol/messages/CFLCUConnectToDMS.h"
#include "protocol/messages/CFLOption.h"
#include "model/DGroupParser.h"
#include "sdk/Src/PavoRet.h"
#include "qbx/DNetUtil.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include <new>

namespace Pavo {

DMSClientSession::DMSClientSession(PavoEntityImpl* entity, DMSClientMdl* module,
                                   const std::vector<PavoServerEntry>& addresses, const char* serverId,
                                   uint32_t clientId, qbx::DNetEngine* engine, const std::string& userName)
    : ServerSession(kUnitClient), m_module(module), m_addresses(addresses), m_entity(entity),
      m_serverId(std::string(serverId ? serverId : "").substr(0, 30)), m_userName(userName)
{
    SetUserId(clientId);
    SetSessionEngine(engine);
}

DMSClientSession::~DMSClientSession()
{
    QBX_INFO("sdk", "[PXK] DMSClientSession::~DMSClientSession serveId[%s]", m_serverId.c_str());
}

bool DMSClientSession::ConnectToDmsServer()
{
    if (IsConnected())
        return true;
    std::vector<qbx::RemoteAddrStat> list(m_addresses.size());
    for (size_t i = 0; i < m_addresses.size(); ++i) {
        qbx::DStr::strcpy_x(list[i].szIp, sizeof list[i].szIp, m_addresses[i].serverIp);
        list[i].nPort = m_addresses[i].serverPort;
        list[i].bReachable = 0;
        QBX_INFO("sdk", "Dms Server ip list(%d)=>%s:%d", int(i), list[i].szIp, list[i].nPort);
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
            QBX_INFO("sdk", "Dms ConnectServer=>%s:%d", entry.szIp, entry.nPort);
            return true;
        }
    }
    return false;
}

int DMSClientSession::SendConnectToDms()
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_CONNECT_TO_DMS);
    ConnectToDmsMsg* record = RecordOf<ConnectToDmsMsg>(msg.get());
    CFLCUConnectToDMSRequest* req = record ? new (std::nothrow) CFLCUConnectToDMSRequest() : nullptr;
    if (!req)
        return -1;
    qbx::DStr::strcpy_x(record->szServerId, sizeof record->szServerId, m_serverId.c_str());
    qbx::DStr::strcpy_x(record->szServerIp, sizeof record->szServerIp, m_strServerIp.c_str());
    int sequence = m_entity ? m_entity->GetSequence() : 1;
    req->setServer(m_strServerIp.c_str(), m_nServerPort);
    req->setSequence(uint32_t(sequence));
    req->clientid = GetUserId();
    req->extend = 1;
    qbx::DStr::strcpy_x(req->clientname, sizeof req->clientname, m_userName.c_str());
    int ret = SendPdu(req);
    if (ret == 0 && m_module.get())
        m_module->PushWaitingMsg(sequence, msg.get());
    return ret;
}

namespace {

bool IsAlarmCamera(const Zqo::DeviceInfo& info)
{
    return info.type == 6 || info.type == 10 || info.type == 14;
}

} // namespace

void DMSClientSession::SendUnparked(CFLMessageRequest* req)
{
    if (!req)
        return;
    req->setSequence(uint32_t(m_entity ? m_entity->GetSequence() : 1));
    SendPdu(req);
}

int DMSClientSession::QueryAlarmIPCStatus(const char* devId)
{
    Zqo::DGroupParser* org = m_entity ? m_entity->GetGroupParser(2) : nullptr;
    std::string id = std::string(devId ? devId : "").substr(0, 63);
    Zqo::DeviceInfo info;
    if (!org || org->GetDeviceInfo(&info, id.c_str()) != 0 || !IsAlarmCamera(info))
        return PAVO_RET_UNKNOW_DEVICE;
    CFLOptionRequest* req = new (std::nothrow) CFLOptionRequest();
    if (req) {
        req->setName("QueryAlarmIPCStatus");
        req->set("DevId", id);
        req->set("nChannelNum", std::to_string(org->GetUnitChnlNum(id.c_str(), 1, 0)));
    }
    SendUnparked(req);
    return 0;
}

int DMSClientSession::QueryAllAlarmIPCStatus()
{
    Zqo::DGroupParser* org = m_entity ? m_entity->GetGroupParser(2) : nullptr;
    if (!org)
        return 0;
    int count = org->GetDevIdCount();
    if (count <= 0)
        return 0;
    std::vector<qbx::DStr> ids(static_cast<size_t>(count));
    if (org->GetDevIdList(ids.data(), count) != 0)
        return 0;
    for (const qbx::DStr& id : ids)
        QueryAlarmIPCStatus(id.c_str());
    return 0;
}

int DMSClientSession::QueryDevViewInfo(const char* devId)
{
    CFLOptionRequest* req = new (std::nothrow) CFLOptionRequest();
    if (req) {
        req->setName("DevViewInfoRequest");
        req->set("DevId", devId ? devId : "");
    }
    SendUnparked(req);
    return 0;
}

int DMSClientSession::StopSession()
{
    // Disconnect before the hook mutex: the close path takes the session
    // mutex first and the hook mutex second.
    DisconnectServer();
    ReleaseSocketHandler();
    qbx::DRef<DMSClientMdl> module;
    {
        qbx::DMutexGuard guard(m_hookMutex);
        module = m_module;
        m_module = qbx::DRef<DMSClientMdl>();
    }
    QBX_INFO("sdk", "[PXK] DMSClientSession::StopSession serveId[%s]", m_serverId.c_str());
    return 0;
}

int DMSClientSession::onRawData(const char* data, int length)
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

void DMSClientSession::RouteMessage(CFLMessage* message, const char* body, int bodyLength)
{
    qbx::DRef<DMSClientMdl> module;
    {
        qbx::DMutexGuard guard(m_hookMutex);
        module = m_module;
    }
    if (module.get())
        module->OnSessionMessage(this, message, body, bodyLength);
}

void DMSClientSession::DealWithNetClose(int sid, int)
{
    if (sid != GetSocketId())
        return;
    bool wasConnected = IsConnected();
    {
        qbx::DMutexGuard guard(m_hookMutex);
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_DIS_CONNECT_TO_DMS);
        DisConnectToDmsMsg* record = RecordOf<DisConnectToDmsMsg>(msg.get());
        if (record && m_module.get() && wasConnected) {
            qbx::DStr::strcpy_x(record->szServerId, sizeof record->szServerId, m_serverId.c_str());
            qbx::DStr::strcpy_x(record->szServerIp, sizeof record->szServerIp, m_strServerIp.c_str());
            msg->SendTo(nullptr, m_module.get(), true);
        }
    }
    DisconnectServer();
    QBX_INFO("sdk", "[PXK] DMSClientSession::DealWithNetClose serveId[%s]", m_serverId.c_str());
}

} // namespace Pavo
