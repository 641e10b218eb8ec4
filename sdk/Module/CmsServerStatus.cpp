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

ServerStatusEntry EntryOf(const ServerStatusInfo& s, bool full)
{
    ServerStatusEntry e;
    e.type = s.type;
    snprintf(e.code, sizeof e.code, "%d", s.code);
    e.status = s.status;
    if (full) {
        qbx::DStr::strcpy_x(e.name, sizeof e.name, s.name.c_str());
        qbx::DStr::strcpy_x(e.organisation, sizeof e.organisation, s.org.c_str());
        qbx::DStr::strcpy_x(e.ip, sizeof e.ip, s.ip.c_str());
        e.port = s.port;
    }
    return e;
}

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
        for (const ServerStatusInfo& s : info.servers)
            record->servers.push_back(EntryOf(s, true));
        record->serverCount = int32_t(record->servers.size());
        record->subPlatforms.clear();
        for (const auto& p : info.subPlatforms) {
            SubPlatformEntry e;
            qbx::DStr::strcpy_x(e.domainId, sizeof e.domainId, p.first.c_str());
            e.status = p.second;
            record->subPlatforms.push_back(e);
        }
        record->subPlatformCount = int32_t(record->subPlatforms.size());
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
    return SendServerKeyRequest<CFLGetServerDescRequest>(m, msg, record->serverCode, record->domainId, record->serverType);
}

int HandleRestartServer(CMSClientMdl& m, PavoMessage* msg)
{
    RestartServerMsg* record = RecordOf<RestartServerMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    return SendServerKeyRequest<CFLRestartServerRequest>(m, msg, record->serverCode, record->domainId, record->serverType);
}

void FillCommon(QueryServerInfoBaseMsg& r, const ServerStatusInfo& s)
{
    qbx::DStr::strcpy_x(r.version, sizeof r.version, s.version.c_str());
    r.status = s.status;
    r.cpu = s.cpu;
    r.memUsed = s.memUsed;
    r.diskUsed = s.diskUsed;
    r.diskTotal = s.diskTotal;
}

void FillKind(QueryServerInfoBaseMsg* record, const ServerStatusInfo& s)
{
    FillCommon(*record, s);
    int64_t v = 0;
    if (QueryCMSInfoMsg* cms = dynamic_cast<QueryCMSInfoMsg*>(record)) {
        if (s.First("User", "activeNum", v))
            cms->activeUsers = int32_t(v);
    } else if (QueryDMSInfoMsg* dms = dynamic_cast<QueryDMSInfoMsg*>(record)) {
        if (s.First("Device", "activeNum", v))
            dms->activeDevices = int32_t(v);
        if (s.First("Device", "totalNum", v))
            dms->totalDevices = int32_t(v);
        if (s.First("Channel", "activeNum", v))
            dms->activeChannels = int32_t(v);
        if (s.First("Alarm", "totalNum", v))
            dms->alarmTotal = v;
    } else if (QueryADSInfoMsg* ads = dynamic_cast<QueryADSInfoMsg*>(record)) {
        if (s.First("Alarm", "totalNum", v))
            ads->alarmTotal = v;
    } else if (QueryMTSInfoMsg* mts = dynamic_cast<QueryMTSInfoMsg*>(record)) {
        if (s.First("Stream", "inputNum", v))
            mts->streamInputs = int32_t(v);
        if (s.First("Stream", "outputNum", v))
            mts->streamOutputs = int32_t(v);
        if (s.First("Net", "netIn", v))
            mts->networkIn = v;
        if (s.First("Net", "netOut", v))
            mts->networkOut = v;
    } else if (QuerySSInfoMsg* ss = dynamic_cast<QuerySSInfoMsg*>(record)) {
        if (s.First("Record", "inputNum", v))
            ss->recordInputCount = int32_t(v);
        if (s.First("Record", "storageNum", v))
            ss->recordStorageCount = int32_t(v);
        if (s.First("Record", "outputNum", v))
            ss->recordOutputCount = int32_t(v);
        if (s.First("Net", "netIn", v))
            ss->networkIn = v;
        if (s.First("Net", "netOut", v))
            ss->networkOut = v;
        int64_t used = 0, total = 0;
        if (s.First("Disk", "diskIn", v))
            ss->diskIn = v;
        if (s.First("Disk", "diskOut", v))
            ss->diskOut = v;
        if (s.First("Disk", "diskUsed", used) && s.First("Disk", "diskTotal", total)) {
            ss->diskUsed = used;
            ss->diskTotal = total;
            ss->diskQuotient = used == 0 ? 0 : int64_t(uint64_t(total) / uint64_t(used));
        }
    } else if (QueryVMSInfoMsg* vms = dynamic_cast<QueryVMSInfoMsg*>(record)) {
        if (s.First("Device", "activeNum", v))
            vms->activeDevices = int32_t(v);
        if (s.First("Device", "totalNum", v))
            vms->totalDevices = int32_t(v);
    }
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
            FillKind(record, s);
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
        record->servers.push_back(EntryOf(s, false));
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
