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
    : FailoverSession(kUnitClient, entity, module, addresses, serverId, 31, clientId, engine), m_loginText(loginText)
{
}

ADSClientSession::~ADSClientSession()
{
    QBX_INFO("sdk", "[PXK] ADSClientSession::~ADSClientSession serverId[%s]", m_serverId.c_str());
}

bool ADSClientSession::ConnectToAdsServer()
{
    return ConnectFailover(kProbeTimeoutMs);
}

int ADSClientSession::NextSequence()
{
    return m_entity ? m_entity->GetSequence() : 1;
}

int ADSClientSession::SendAndPark(CFLMessage* req, int sequence, PavoMessage* park, const std::string* body)
{
    int ret = body ? SendPduWithData(req, body->data(), int(body->size())) : SendPdu(req);
    if (ret == 0 && park && m_module.get())
        m_module->PushWaitingMsg(sequence, park, m_parkKey);
    return ret;
}

int ADSClientSession::SendLoginADSPdu()
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_ADS_LOGIN);
    ADSLoginMsg* record = RecordOf<ADSLoginMsg>(msg.get());
    CFLLoginRequest* req = record ? new (std::nothrow) CFLLoginRequest() : nullptr;
    if (!req)
        return -1;
    qbx::DStr::strcpy_x(record->szServerId, sizeof record->szServerId, m_serverId.c_str());
    int sequence = NextSequence();
    req->setServer(m_strServerIp.c_str(), m_nServerPort);
    req->setSequence(uint32_t(sequence));
    QBX_INFO("sdk", "[PXK] ADSClientSession::SendLoginADSPdu sequence[%d] serverId[%s] ip[%s]", sequence,
             m_serverId.c_str(), m_strServerIp.c_str());
    return SendAndPark(req, sequence, msg.get());
}

int ADSClientSession::SendScheme(const char* xml, uint32_t size, PavoMessage* park)
{
    int sequence = 0;
    CFLSetAlarmEnableRequest* req = NewRequest<CFLSetAlarmEnableRequest>(sequence);
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    if (req->setXml(xml, size) != 0) {
        req->release();
        return PAVO_RET_SERIALIZE_PDU_FAILED;
    }
    // The prefix and the scheme travel as one body behind the header.
    std::string body(req->prefix(), req->prefixLength());
    body.append(xml ? xml : "", size);
    QBX_INFO("sdk", "[PXK] ADSClientSession::HandleSetAlarmEnable sequence[%d] serverId[%s] ip[%s]", sequence,
             m_serverId.c_str(), m_strServerIp.c_str());
    return SendAndPark(req, sequence, park, &body);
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
    // What the scheme writer makes of a scheme without entries.
    static const char kEmpty[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Alarm />\n";
    return SendScheme(kEmpty, uint32_t(sizeof kEmpty - 1), nullptr);
}

int ADSClientSession::StopSession()
{
    StopFailover();
    QBX_INFO("sdk", "[PXK] ADSClientSession::StopSession serverId[%s]", m_serverId.c_str());
    return 0;
}

int ADSClientSession::onError(intptr_t, intptr_t b, int code)
{
    if (code == 2)
        QBX_ERROR("sdk", "[PXK] ADSClientSession:onError<<  connId[%d], error[%d]", int(b), code);
    return 0;
}

void ADSClientSession::DealWithNetClose(int sid, int)
{
    if (sid != GetSocketId())
        return;
    m_loggedIn = false;
    ReportNetClose<ServerDisConnectMsg>(PAVO_CMD_SERVER_DIS_CONNECT);
    QBX_INFO("sdk", "[PXK] ADSClientSession::DealWithNetClose serverId[%s]", m_serverId.c_str());
}

} // namespace Pavo
