#include "sdk/Src/PavoServerInfo.h"
#include "sdk/Src/PavoRecords.h"
#include <cstring>

namespace Pavo {

namespace {
// Command and target module of a server type's details; false for a type
// outside the table.
bool InfoRoute(int serverType, int* cmd, int* target)
{
    switch (serverType) {
    case 1:
        *cmd = PAVO_CMD_QUERY_SS_INFO;
        *target = PAVO_MDL_CMS;
        return true;
    case 2:
        *cmd = PAVO_CMD_QUERY_MTS_INFO;
        *target = PAVO_MDL_CMS;
        return true;
    case 3:
        *cmd = PAVO_CMD_QUERY_CMS_INFO;
        *target = PAVO_MDL_CMS;
        return true;
    case 4:
        *cmd = PAVO_CMD_QUERY_DMS_INFO;
        *target = PAVO_MDL_CMS;
        return true;
    case 6:
        *cmd = PAVO_CMD_QUERY_VMS_INFO;
        *target = PAVO_MDL_CMS;
        return true;
    case 16:
        *cmd = PAVO_CMD_QUERY_ADS_INFO;
        *target = PAVO_MDL_CMS;
        return true;
    case 13:
        *cmd = PAVO_CMD_QUERY_PTS_INFO;
        *target = PAVO_MDL_PCS;
        return true;
    case 12:
        *cmd = PAVO_CMD_QUERY_PCS_INFO;
        *target = PAVO_MDL_PCS;
        return true;
    default: return false;
    }
}
} // namespace

int PavoServerInfo::QueryServerList(const char* domainId, int level)
{
    if (!FuncBase::ModuleLogined(m_entity, PAVO_MDL_CMS) || !domainId || GateClosed())
        return -1;
    PavoFuncRequest req = Request<QueryServerListMsg>();
    QueryServerListMsg* r = req.Get<QueryServerListMsg>();
    if (!r)
        return -1;
    CopyText(r->domainId, domainId);
    r->level = level;
    return req.Post(PAVO_MDL_TRANSIT);
}

int PavoServerInfo::QueryServerInfo(ServerInfoQuery query)
{
    int cmd = 0, target = 0;
    if (!InfoRoute(query.serverType, &cmd, &target) || !query.domainId[0] || !query.serverCode[0] || GateClosed())
        return -1;
    PavoFuncRequest req = Request(cmd);
    QueryServerInfoBaseMsg* r = req.Get<QueryServerInfoBaseMsg>();
    if (!r)
        return -1;
    AssignFields<ServerInfoQuery>(*r, query, &ServerInfoQuery::domainId, &ServerInfoQuery::serverCode);
    return req.Post(target);
}

int PavoServerInfo::RestartServer(const char* domainId, const char* serverCode, int serverType)
{
    if (!domainId || !serverCode || GateClosed())
        return -1;
    int target;
    switch (serverType) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 16: target = PAVO_MDL_CMS; break;
    case 12:
    case 13: target = PAVO_MDL_PCS; break;
    default: return -1;
    }
    PavoFuncRequest req = Request<RestartServerMsg>();
    RestartServerMsg* r = req.Get<RestartServerMsg>();
    if (!r)
        return -1;
    CopyText(r->domainId, domainId);
    CopyText(r->serverCode, serverCode);
    r->serverType = serverType;
    return req.Post(target);
}

} // namespace Pavo
