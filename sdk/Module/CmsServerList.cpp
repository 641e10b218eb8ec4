// Server lists of the central server: which module asks for which server
// type, what is kept of the answers, the device-management server of a
// device and the address of a server type.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/messages/CFLCUGetDevDms.h"
#include "protocol/messages/CFLCUGetServerList.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include <new>

namespace Pavo {

void CMSClientMdl::RegisterServerListGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_GET_SERVER_INFO, [](CMSClientMdl& m, PavoMessage* p) { return m.HandleGetServerInfo(p); });
    t.AddRequest(PAVO_CMD_GET_SERVER_LIST, [](CMSClientMdl& m, PavoMessage* p) { return m.HandleGetServerList(p); });
    t.AddRequest(PAVO_CMD_QUERY_DEV_SERVER, [](CMSClientMdl& m, PavoMessage* p) { return m.HandleQueryDevServer(p); });
    t.AddAnswer(OP_cuGetServerList, [](CMSClientMdl& m, CFLMessage* a, const char* b, int n, PavoMessage* p) {
        return m.OnServerListAnswer(a, b, n, p);
    });
    t.AddAnswer(OP_cuGetDevDms, [](CMSClientMdl& m, CFLMessage* a, const char*, int, PavoMessage* p) {
        return m.OnGetDevDmsAnswer(a, p);
    });
}

void CMSClientMdl::PostServerList(int serverType, PavoModule* replyTo)
{
    if (!replyTo) {
        QBX_INFO("sdk", "[PXK] CMSClientMdl: no module takes the server list of type %d", serverType);
        return;
    }
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_GET_SERVER_LIST);
    GetServerListMsg* record = RecordOf<GetServerListMsg>(msg.get());
    if (!record)
        return;
    record->nServerType = serverType;
    PostToSelf(msg.get(), replyTo);
}

void CMSClientMdl::RequestLoginServerLists()
{
    PavoEntityImpl* entity = GetEntity();
    if (!entity)
        return;
    for (int type : m_loginServerTypes) {
        int module = type == 12 ? PAVO_MDL_PCS : type == 28 ? PAVO_MDL_SCS : PAVO_MDL_SERVER_MGR;
        PostServerList(type, entity->GetServerModule(module));
    }
}

int CMSClientMdl::HandleGetServerList(PavoMessage* msg)
{
    GetServerListMsg* record = dynamic_cast<GetServerListMsg*>(msg->GetInnerMsg());
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUGetServerListRequest* req = new (std::nothrow) CFLCUGetServerListRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->type = uint32_t(record->nServerType);
    return SendRequest(req, msg, NewSequence());
}

int CMSClientMdl::OnServerListAnswer(CFLMessage* answer, const char* body, int length, PavoMessage* parked)
{
    GetServerListMsg* record = dynamic_cast<GetServerListMsg*>(parked->GetInnerMsg());
    CFLCUGetServerListResponse* list = dynamic_cast<CFLCUGetServerListResponse*>(answer);
    if (!record || !list) {
        parked->Reply(0);
        return 0;
    }
    uint32_t type = uint32_t(record->nServerType & 0xffffffff);
    if (list->parseBody(body, length, type) != 0) {
        QBX_INFO("sdk", "[PXK] CMSClientMdl: server list of type %u does not parse; answered empty", type);
        // The servers of that type stay unknown: the callback module is told.
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_GET_SERVER_INFO);
        GetServerInfoMsg* info = RecordOf<GetServerInfoMsg>(note.get());
        if (info) {
            info->nKind = PAVO_KIND_NOTIFY;
            info->nResult = PAVO_RET_DECODE_PDU_FAILED;
            info->serverType = int32_t(type);
            NotifyCallback(note.get());
        }
    }
    for (const auto& server : list->servers) {
        for (const CuListenAddr& addr : server.second) {
            PavoServerEntry entry;
            qbx::DStr::strcpy_x(entry.serverId, sizeof entry.serverId, server.first.c_str());
            entry.serverType = int32_t(type);
            qbx::DStr::strcpy_x(entry.serverIp, sizeof entry.serverIp, addr.addr);
            entry.serverPort = addr.port;
            entry.name = server.first;
            record->servers.push_back(entry);
            if (type == 103) {
                m_strMgwAddr = addr.addr;
                m_nMgwPort = addr.port;
            }
            ServerAddr& slot = m_serverAddrs[int(type)];
            qbx::DStr::strcpy_x(slot.addr, sizeof slot.addr, addr.addr);
            slot.port = addr.port;
            if (type == 4 || type == 11 || type == 16) {
                qbx::DMutexGuard guard(m_addrPortMutex);
                m_addrPorts.insert(std::make_pair(std::string(addr.addr), int(addr.port)));
            }
        }
    }
    for (const auto& code : list->orgCodes)
        record->extra[code.first] = code.second;
    if (type == 105) {
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_GET_SPM_SERVER_LIST);
        GetSPMServerListMsg* spm = RecordOf<GetSPMServerListMsg>(note.get());
        if (spm) {
            spm->nKind = PAVO_KIND_NOTIFY;
            spm->serverType = int32_t(type);
            spm->serverFlag = int32_t(uint64_t(record->nServerType) >> 32);
            spm->servers = record->servers;
            spm->extra = record->extra;
            NotifyCallback(note.get());
        }
    }
    parked->Reply(0);
    return 0;
}

int CMSClientMdl::HandleQueryDevServer(PavoMessage* msg)
{
    QueryDevServerMsg* record = dynamic_cast<QueryDevServerMsg*>(msg->GetInnerMsg());
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUGetDevDmsRequest* req = new (std::nothrow) CFLCUGetDevDmsRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->id = GetUserId();
    qbx::DStr::strcpy_x(req->devid, sizeof req->devid, record->szDeviceId);
    req->reserved = uint32_t(record->nQueryMode);
    return SendRequest(req, msg, NewSequence());
}

int CMSClientMdl::OnGetDevDmsAnswer(CFLMessage* answer, PavoMessage* parked)
{
    QueryDevServerMsg* record = dynamic_cast<QueryDevServerMsg*>(parked->GetInnerMsg());
    CFLCUGetDevDmsResponse* dms = dynamic_cast<CFLCUGetDevDmsResponse*>(answer);
    if (record && dms) {
        qbx::DStr::strcpy_x(record->szServerId, sizeof record->szServerId, dms->dmsId);
        qbx::DStr::strcpy_x(record->szText, sizeof record->szText, dms->dmsAddr);
    }
    parked->Reply(0);
    return 0;
}

int CMSClientMdl::HandleGetServerInfo(PavoMessage* msg)
{
    GetServerInfoMsg* record = dynamic_cast<GetServerInfoMsg*>(msg->GetInnerMsg());
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    if (!m_bLogin)
        return PAVO_RET_ALREADY_LOGOUT;
    ServerAddr addr;
    if (!FindServerAddr(record->serverType, addr))
        return PAVO_RET_SERVER_BASE + 524;
    qbx::DStr::strcpy_x(record->serverAddr, sizeof record->serverAddr, addr.addr);
    record->serverPort = addr.port;
    msg->Reply(0);
    return 0;
}

} // namespace Pavo
