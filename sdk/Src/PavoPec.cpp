#include "sdk/Src/PavoPec.h"
#include "sdk/Src/PavoRecords.h"

namespace Pavo {

template <class T>
T* PavoPec::Device(PavoFuncRequest& req, const char* deviceId, int pesParam) const
{
    T* r = req.Get<T>();
    if (r) {
        CopyText(r->deviceId, deviceId);
        r->pesParam = pesParam;
    }
    return r;
}

int PavoPec::SetDoorCmd(const char* deviceId, int cmdType, int64_t startTime, int64_t endTime)
{
    PavoFuncRequest req = Request<SetDoorCmdMsg>();
    SetDoorCmdMsg* r = Device<SetDoorCmdMsg>(req, deviceId, cmdType);
    if (!r)
        return -1;
    r->startTime = startTime;
    r->endTime = endTime;
    return req.Post(PAVO_MDL_SERVER_MGR);
}

int PavoPec::SetAHost(const char* deviceId, int targetKind, int cmdType, int64_t startTime, int64_t endTime)
{
    PavoFuncRequest req = Request<SetAHostMsg>();
    SetAHostMsg* r = Device<SetAHostMsg>(req, deviceId, targetKind);
    if (!r)
        return -1;
    r->ahostType = cmdType;
    r->startTime = startTime;
    r->endTime = endTime;
    return req.Post(PAVO_MDL_SERVER_MGR);
}

int PavoPec::QueryAHostDefence(const char* deviceId, int queryType)
{
    PavoFuncRequest req = Request<QueryDefInfoMsg>();
    if (!Device<QueryDefInfoMsg>(req, deviceId, queryType))
        return -1;
    return req.Post(PAVO_MDL_SERVER_MGR);
}

int PavoPec::QueryAHostAbility(const char* deviceId)
{
    PavoFuncRequest req = Request<QueryAHostAbilityMsg>();
    QueryAHostAbilityMsg* r = req.Get<QueryAHostAbilityMsg>();
    if (!r)
        return -1;
    CopyText(r->deviceId, deviceId);
    return req.Post(PAVO_MDL_SERVER_MGR);
}

int PavoPec::QueryDoorInfo(const char* deviceId)
{
    PavoFuncRequest req = Request<QueryDoorInfoMsg>();
    QueryDoorInfoMsg* r = req.Get<QueryDoorInfoMsg>();
    if (!r)
        return -1;
    CopyText(r->deviceId, deviceId);
    return req.Post(PAVO_MDL_SERVER_MGR);
}

int PavoPec::SetRoadGateCmd(const char* deviceId, int cmdType, int64_t startTime, int64_t endTime)
{
    PavoFuncRequest req = Request<SetRoadGateCmdMsg>();
    SetRoadGateCmdMsg* r = Device<SetRoadGateCmdMsg>(req, deviceId, cmdType);
    if (!r)
        return -1;
    r->startTime = startTime;
    r->endTime = endTime;
    return req.Post(PAVO_MDL_SERVER_MGR);
}

int PavoPec::PowerGridControl(const char* deviceId, int controlValue)
{
    PavoFuncRequest req = Request<PowerGridControlMsg>();
    if (!Device<PowerGridControlMsg>(req, deviceId, controlValue))
        return -1;
    return req.Post(PAVO_MDL_SERVER_MGR);
}

int PavoPec::SaveDoorInfo(DoorInfo door)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<SaveDoorInfoMsg>();
    SaveDoorInfoMsg* r = req.Get<SaveDoorInfoMsg>();
    if (!r)
        return -1;
    r->door = door;
    return req.Post(PAVO_MDL_CMS);
}

int PavoPec::QueryCardInfo(const char* deviceId)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<QueryCardInfoMsg>();
    QueryCardInfoMsg* r = req.Get<QueryCardInfoMsg>();
    if (!r)
        return -1;
    CopyText(r->deviceId, deviceId);
    return req.Post(PAVO_MDL_CMS);
}

int PavoPec::GetLinkResource()
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetLinkResourceMsg>();
    if (!req.Get<GetLinkResourceMsg>())
        return -1;
    return req.Post(PAVO_MDL_CMS);
}

int PavoPec::SetLinkChangeResource(const char* data, int length)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetLinkChangeResourceMsg>();
    GetLinkChangeResourceMsg* r = req.Get<GetLinkChangeResourceMsg>();
    if (!r)
        return -1;
    if (data && length > 0) {
        r->dataLen = length;
        r->data.assign(data, data + length);
        r->data.push_back('\0');
    }
    return req.Post(PAVO_MDL_CMS);
}

int PavoPec::SaveRoadGateInfo(RoadGateInfo gate)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<SaveRoadGateInfoMsg>();
    SaveRoadGateInfoMsg* r = req.Get<SaveRoadGateInfoMsg>();
    if (!r)
        return -1;
    r->gate = gate;
    return req.Post(PAVO_MDL_CMS);
}

int PavoPec::QueryCarInfo(const char* queryText)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<QueryCarInfoMsg>();
    QueryCarInfoMsg* r = req.Get<QueryCarInfoMsg>();
    if (!r)
        return -1;
    CopyText(r->queryText, queryText);
    return req.Post(PAVO_MDL_CMS);
}

int PavoPec::SavePicUrl(int optType, const char* remoteName, const char* localPath)
{
    PavoFuncRequest req = Request<SavePicUrlMsg>();
    SavePicUrlMsg* r = req.Get<SavePicUrlMsg>();
    if (!r)
        return -1;
    r->optType = optType;
    CopyText(r->remoteName, remoteName);
    CopyText(r->localPath, localPath);
    return req.Post(PAVO_MDL_FTP);
}

} // namespace Pavo
