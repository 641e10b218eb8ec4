// Server-status requests of the central server client: the servers of a
// domain, one server's description by server kind, a server restart, and the server's own
// status reports handed on as notifications.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/CmsServersStatus.h"
#include "protocol/messages/CFLServerStatusMessages.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsServer.h"
#include "sdk/Src/PavoRet.h"
#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

namespace Pavo {

namespace {

int HandleServerList(CMSClientMdl& m, PavoMessage* msg)
{
    QueryServerListMsg* record = RecordOf<QueryServerListMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLGetServersStatusRequest* req = new (std::nothrow) CFLGetServersStatusRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->level = record->level;
    req->domainID = record->domainId;
    return m.SendRequest(req, msg, m.NewSequence(), true);
}

int OnServerListAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    QueryServerListMsg* record = dynamic_cast<QueryServerListMsg*>(parked->GetInnerMsg());
    ServersStatusInfo info;
    if (length <= 0) {
        parked->Reply(PAVO_RET_SENDDATA_EMPTY);
        return 0;
    }
    if (record && info.Parse(body, length)) {
        qbx::DStr::strcpy_x(record->platformVersion, sizeof record->platformVersion, info.version.c_str());
        record->platformStatus = info.status;
        record->servers.clear();
        record->subPlatforms.clear();
        AppendServerList(*record, info);
    }
    parked->Reply(0);
    return 0;
}

template <class Req>
int SendServerKeyRequest(CMSClientMdl& m, PavoMessage* msg, const char* code, const char* domain, int32_t type)
{
    Req* req = new (std::nothrow) Req();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->serverCode = int32_t(strtol(code, nullptr, 10));
    req->serverType = type;
    req->domainID = domain;
    return m.SendRequest(req, msg, m.NewSequence(), true);
}

int HandleServerDesc(CMSClientMdl& m, PavoMessage* msg)
{
    QueryServerInfoBaseMsg* record = RecordOf<QueryServerInfoBaseMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    return SendServerKeyRequest<CFLGetServerDescRequest>(m, msg, record->serverCode, record->domainId,
                                                         record->serverType);
}

int HandleRestartServer(CMSClientMdl& m, PavoMessage* msg)
{
    RestartServerMsg* record = RecordOf<RestartServerMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    return SendServerKeyRequest<CFLRestartServerRequest>(m, msg, record->serverCode, record->domainId,
                                                         record->serverType);
}

// Which servers of the document a kind examines: the first only (1203,
// 1204, 1207, 1208), every one with the last match kept (1205), or every
// one up to the first match (1206).
int OnServerDescAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    QueryServerInfoBaseMsg* record = dynamic_cast<QueryServerInfoBaseMsg*>(parked->GetInnerMsg());
    ServersStatusInfo info;
    if (length <= 0) {
        parked->Reply(PAVO_RET_SENDDATA_EMPTY);
        return 0;
    }
    if (record && info.Parse(body, length)) {
        int32_t code = int32_t(strtol(record->serverCode, nullptr, 10));
        bool every = record->nCmd == PAVO_CMD_QUERY_ADS_INFO || record->nCmd == PAVO_CMD_QUERY_MTS_INFO;
        size_t n = every ? info.servers.size() : std::min<size_t>(1, info.servers.size());
        for (size_t i = 0; i < n; ++i) {
            const ServerStatusInfo& s = info.servers[i];
            if (s.type != record->serverType || s.code != code)
                continue;
            FillServerInfo(record, s);
            if (record->nCmd == PAVO_CMD_QUERY_MTS_INFO)
                break;
        }
    }
    parked->Reply(0);
    return 0;
}

int OnStatusReport(CMSClientMdl& m, CFLMessage*, const char* body, int length)
{
    ServersStatusInfo info;
    if (length <= 0)
        return 0;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_SERVER_STATUS_NOTIFY);
    ServerStatusNotifyMsg* record = RecordOf<ServerStatusNotifyMsg>(note.get());
    if (!record)
        return 0;
    if (!info.Parse(body, length))
        QBX_INFO("sdk", "[PXK] CMSClientMdl: server status report is not a document");
    qbx::DStr::strcpy_x(record->domainId, sizeof record->domainId, info.domainID.c_str());
    qbx::DStr::strcpy_x(record->platformVersion, sizeof record->platformVersion, info.version.c_str());
    record->platformStatus = info.status;
    for (const ServerStatusInfo& s : info.servers)
        record->servers.push_back(ServerStatusEntryOf(s, false));
    record->serverCount = int32_t(record->servers.size());
    record->nKind = PAVO_KIND_NOTIFY;
    m.NotifyCallback(note.get());
    return 0;
}

} // namespace

void RegisterCmsServerStatusGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_QUERY_SERVER_LIST, &HandleServerList);
    t.AddRequest(PAVO_CMD_QUERY_CMS_INFO, &HandleServerDesc);
    for (int cmd = PAVO_CMD_QUERY_DMS_INFO; cmd <= PAVO_CMD_QUERY_VMS_INFO; ++cmd)
        t.AddRequest(cmd, &HandleServerDesc);
    t.AddRequest(PAVO_CMD_RESTART_SERVER, &HandleRestartServer);
    t.AddAnswer(OP_GetServersStatus, &OnServerListAnswer);
    t.AddAnswer(OP_GetServerDesc, &OnServerDescAnswer);
    t.AddNotify(OP_ReportServerStatus, &OnStatusReport);
}

} // namespace Pavo
