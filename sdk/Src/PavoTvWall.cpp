#include "sdk/Src/PavoTvWall.h"
#include "sdk/Src/PavoRecords.h"
#include "qbx/DStr.h"
#include <cstring>

namespace Pavo {

template <class T>
T* PavoTvWall::Begin(PavoFuncRequest& req, bool gate) const
{
    if (gate && GateClosed())
        return nullptr;
    return req.Get<T>();
}

int PavoTvWall::GetTvWallList()
{
    PavoFuncRequest req = Request<GetTvWallListMsg>();
    if (!Begin<GetTvWallListMsg>(req))
        return -1;
    return req.Post(PAVO_MDL_CMS);
}

int PavoTvWall::GetTvWallInfo(int tvWallId, int value)
{
    PavoFuncRequest req = Request<GetTvWallInfoMsg>();
    GetTvWallInfoMsg* r = Begin<GetTvWallInfoMsg>(req);
    if (!r)
        return -1;
    r->tvWallId = tvWallId;
    r->value = value;
    return req.Post(PAVO_MDL_CMS);
}

int PavoTvWall::GetTvWallSchemeList(int tvWallId)
{
    PavoFuncRequest req = Request<GetTvWallSchemeListMsg>();
    GetTvWallSchemeListMsg* r = Begin<GetTvWallSchemeListMsg>(req);
    if (!r)
        return -1;
    r->tvWallId = tvWallId;
    return req.Post(PAVO_MDL_CMS);
}

int PavoTvWall::GetTvWallSchemeInfo(int tvWallId, int type, const char* deviceCode, int taskId)
{
    PavoFuncRequest req = Request<GetTvWallSchemeInfoMsg>();
    GetTvWallSchemeInfoMsg* r = Begin<GetTvWallSchemeInfoMsg>(req);
    if (!r)
        return -1;
    r->tvWallId = tvWallId;
    r->type = type;
    CopyText(r->deviceCode, deviceCode);
    r->taskId = taskId;
    return req.Post(PAVO_MDL_CMS);
}

int PavoTvWall::ModifySchemeBaseInfo(int tvWallId, int taskId, const char* name, const char* desc)
{
    PavoFuncRequest req = Request<ModifySchemeBaseInfoMsg>();
    ModifySchemeBaseInfoMsg* r = Begin<ModifySchemeBaseInfoMsg>(req);
    if (!r)
        return -1;
    r->tvWallId = tvWallId;
    r->taskId = taskId;
    CopyText(r->name, name);
    CopyText(r->desc, desc);
    return req.Post(PAVO_MDL_CMS);
}

int PavoTvWall::DelTvWallTask(int tvWallId, int taskId)
{
    PavoFuncRequest req = Request<DelTvWallTaskMsg>();
    DelTvWallTaskMsg* r = Begin<DelTvWallTaskMsg>(req);
    if (!r)
        return -1;
    r->tvWallId = tvWallId;
    r->taskId = taskId;
    return req.Post(PAVO_MDL_CMS);
}

int PavoTvWall::MapToTvWall(const TvWallMapInfo* info)
{
    if (!info)
        return -1;
    PavoFuncRequest req = Request<MapToTvWallMsg>();
    MapToTvWallMsg* r = Begin<MapToTvWallMsg>(req);
    if (!r)
        return -1;
    static_cast<TvWallMapInfo&>(*r) = *info;
    // Never more than the caller's data holds; the copy ends with a zero.
    r->taskData.clear();
    if (info->taskDataLen > 0 && !info->taskData.empty()) {
        size_t n = std::min(size_t(info->taskDataLen), info->taskData.size());
        r->taskData.assign(n + 1, '\0');
        std::memcpy(r->taskData.data(), info->taskData.data(), n);
    }
    return req.Post(PAVO_MDL_CMS);
}

int PavoTvWall::DecoderConfig(const char* data, int length)
{
    PavoFuncRequest req = Request<DecoderConfigMsg>();
    DecoderConfigMsg* r = Begin<DecoderConfigMsg>(req);
    if (!r)
        return -1;
    if (data && length > 0)
        r->data.assign(data, data + length);
    r->dataLen = length;
    return 0;
}

int PavoTvWall::TvWallSchemeConfig(const char* name, const TvWallSchemeConfigEntry* configs, int count)
{
    if (!configs || count < 0)
        return -1;
    PavoFuncRequest req = Request<TvWallSchemeConfigMsg>();
    TvWallSchemeConfigMsg* r = Begin<TvWallSchemeConfigMsg>(req);
    if (!r)
        return -1;
    qbx::DStr::strcpy_x(r->name, sizeof r->name, name ? name : "");
    r->configCount = count;
    r->configs.assign(configs, configs + count);
    return 0;
}

int PavoTvWall::TvWallGetRunTask(const char* name)
{
    PavoFuncRequest req = Request<TvWallGetRunTaskMsg>();
    TvWallGetRunTaskMsg* r = Begin<TvWallGetRunTaskMsg>(req);
    if (!r)
        return -1;
    CopyText(r->name, name);
    return 0;
}

int PavoTvWall::TvWallPowerControl(const char* matrixId, int tvWallDBId, int tvIndex, int power)
{
    PavoFuncRequest req = Request<TvWallPowerControlMsg>();
    TvWallPowerControlMsg* r = Begin<TvWallPowerControlMsg>(req);
    if (!r)
        return -1;
    CopyText(r->matrixId, matrixId);
    r->tvWallDBId = tvWallDBId;
    r->tvIndex = tvIndex;
    r->power = uint8_t(power);
    return req.Post(PAVO_MDL_CMS);
}

int PavoTvWall::TvWallSignalAdjust(const char* name, int, const int32_t* rect, int value1, int value2)
{
    PavoFuncRequest req = Request(PAVO_CMD_TV_WALL_SIGNAL_ADJUST);
    TvWallSignalAdjustMsg* r = Begin<TvWallSignalAdjustMsg>(req);
    if (!r)
        return -1;
    CopyText(r->name, name);
    if (rect) {
        r->left = rect[0];
        r->top = rect[1];
        r->right = rect[2];
        r->bottom = rect[3];
    }
    r->value1 = value1;
    r->value2 = value2;
    return 0;
}

int PavoTvWall::TvWallSignalAdjustByName(const char* name, int)
{
    PavoFuncRequest req = Request(PAVO_CMD_TV_WALL_SIGNAL_ADJUST_BY_NAME);
    TvWallSignalAdjustMsg* r = Begin<TvWallSignalAdjustMsg>(req);
    if (!r)
        return -1;
    CopyText(r->name, name);
    return 0;
}

int PavoTvWall::Reserved(int, int)
{
    return 0;
}

int PavoTvWall::TvWallLayoutCfg(int tvWallId)
{
    PavoFuncRequest req = Request<TvWallLayoutCfgMsg>();
    TvWallLayoutCfgMsg* r = Begin<TvWallLayoutCfgMsg>(req);
    if (!r)
        return -1;
    r->tvWallId = tvWallId;
    return req.Post(PAVO_MDL_CMS);
}

int PavoTvWall::PIPMapToTvWall(const TvWallPipInfo* info)
{
    if (!info)
        return -1;
    PavoFuncRequest req = Request<PIPMapToTvWallMsg>();
    PIPMapToTvWallMsg* r = Begin<PIPMapToTvWallMsg>(req);
    if (!r)
        return -1;
    qbx::DStr::strncpy_x(r->matrixId, sizeof r->matrixId, info->matrixId, sizeof info->matrixId);
    for (int i = 0; i < 4; ++i) {
        const int32_t* v = info->entries[i];
        PipEntry& e = r->entries[i];
        e.screenID = v[0];
        e.left = v[1];
        e.top = v[2];
        e.right = v[3];
        e.bottom = v[4];
        e.bigChn = v[5];
        e.smallChn = v[6];
        e.pip = v[7];
    }
    return req.Post(PAVO_MDL_CMS, true);
}

int PavoTvWall::TvWallSNVDPlayPort(const char* devid, float speed, int port)
{
    PavoFuncRequest req = Request<TvWallSNVDPlayPortMsg>();
    TvWallSNVDPlayPortMsg* r = Begin<TvWallSNVDPlayPortMsg>(req);
    if (!r)
        return -1;
    CopyText(r->devid, devid);
    r->speed = speed;
    r->port = port;
    return req.Post(PAVO_MDL_CMS);
}

int PavoTvWall::TvWallLock(int tvWallId, int lock, int retaintime, int clientid, const char* clientname,
                           int clientlevel)
{
    PavoFuncRequest req = Request<TvWallLockMsg>();
    TvWallLockMsg* r = Begin<TvWallLockMsg>(req);
    if (!r)
        return -1;
    r->tvwallid = tvWallId;
    r->lock = lock;
    r->retaintime = retaintime;
    r->clientid = clientid;
    CopyText(r->clientname, clientname);
    r->clientlevel = clientlevel;
    return req.Post(PAVO_MDL_CMS, true);
}

int PavoTvWall::TvWallScreenAddFrame(const TvWallFrameInfo* info)
{
    if (!info)
        return -1;
    PavoFuncRequest req = Request<TvWallScreenAddFrameMsg>();
    TvWallScreenAddFrameMsg* r = Begin<TvWallScreenAddFrameMsg>(req);
    if (!r)
        return -1;
    AssignFields<TvWallFrameInfo>(*r, *info, &TvWallFrameInfo::matrixId);
    return req.Post(PAVO_MDL_CMS, true);
}

int PavoTvWall::TvWallProjRunInfo(int tvWallId)
{
    PavoFuncRequest req = Request<TvWallProjRunInfoMsg>();
    TvWallProjRunInfoMsg* r = Begin<TvWallProjRunInfoMsg>(req, false);
    if (!r)
        return -1;
    r->tvWallId = tvWallId;
    return req.Post(PAVO_MDL_CMS, true);
}

int PavoTvWall::TvWallCurrentTask()
{
    PavoFuncRequest req = Request<TvWallCurrentTaskMsg>();
    if (!Begin<TvWallCurrentTaskMsg>(req))
        return -1;
    return req.Post(PAVO_MDL_CMS);
}

} // namespace Pavo
