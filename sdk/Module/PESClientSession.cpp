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
    : FailoverSession(kUnitClient, entity, module, addresses, serverId, 31, clientId, engine), m_userName(userName)
{
}

PESClientSession::~PESClientSession()
{
    QBX_INFO("sdk", "[PXK] PESClientSession::~PESClientSession serverId[%s]", m_serverId.c_str());
}

bool PESClientSession::ConnectToPesServer()
{
    return ConnectFailover(kProbeTimeoutMs);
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
    req->extend = 1; // "clientname" and "token" keep their defaults
    int ret = SendPdu(req);
    if (ret == 0 && m_module.get())
        m_module->PushWaitingMsg(sequence, msg.get());
    return ret;
}

int PESClientSession::StopSession()
{
    StopFailover();
    QBX_INFO("sdk", "[PXK] PESClientSession::StopSession serverId[%s]", m_serverId.c_str());
    return 0;
}

void PESClientSession::DealWithNetClose(int sid, int)
{
    m_loggedIn = false;
    if (sid != GetSocketId())
        return;
    ReportNetClose<ServerDisConnectMsg>(PAVO_CMD_SERVER_DIS_CONNECT);
    QBX_INFO("sdk", "[PXK] PESClientSession::DealWithNetClose serverId[%s]", m_serverId.c_str());
}

} // namespace Pavo
