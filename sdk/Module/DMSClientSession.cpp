#include "sdk/Module/SetMsgByKey.h"
#include "sdk/Module/DMSClientSession.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/GetCmsUserName.h"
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
                                   uint32_t clientId, qbx::DNetEngine* engine)
    : FailoverSession(kUnitClient, entity, module, addresses, serverId, 30, clientId, engine)
{
}

DMSClientSession::~DMSClientSession()
{
    QBX_INFO("sdk", "[PXK] DMSClientSession::~DMSClientSession serveId[%s]", m_serverId.c_str());
}

bool DMSClientSession::ConnectToDmsServer()
{
    return ConnectFailover(kProbeTimeoutMs, "Dms");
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
    // The name of the central login, as it stands at this (re)connect.
    const CMSClientMdl* cms = m_entity ? dynamic_cast<CMSClientMdl*>(m_entity->GetServerModule(PAVO_MDL_CMS)) : nullptr;
    qbx::DStr::strcpy_x(req->clientname, sizeof req->clientname, GetCmsUserName(cms).c_str());
    int ret = SendPdu(req);
    if (ret == 0 && m_module.get())
        SetMsgByKey(sequence, m_module.get(), msg.get());
    return ret;
}

namespace {

bool IsAlarmCamera(const Zqo::DeviceInfo& info)
{
    return info.nType == 6 || info.nType == 10 || info.nType == 14;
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
    StopFailover();
    QBX_INFO("sdk", "[PXK] DMSClientSession::StopSession serveId[%s]", m_serverId.c_str());
    return 0;
}

void DMSClientSession::DealWithNetClose(int sid, int)
{
    if (sid != GetSocketId())
        return;
    ReportNetClose<DisConnectToDmsMsg>(PAVO_CMD_DIS_CONNECT_TO_DMS);
    QBX_INFO("sdk", "[PXK] DMSClientSession::DealWithNetClose serveId[%s]", m_serverId.c_str());
}

} // namespace Pavo
