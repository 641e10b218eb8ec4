// TV-wall requests of the central server client: wall list and layout, task
// list and content, task rename and deletion, video, power and added frames
// on wall screens.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsCopyText.h"
#include "sdk/Module/CmsReadAnswer.h"
#include "sdk/Module/CmsSendNew.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/messages/CFLCUDeleteUserfile.h"
#include "protocol/messages/CFLCUGetFile.h"
#include "protocol/messages/CFLCUGetTVWallTaskInfo.h"
#include "protocol/messages/CFLCUMatrixControl.h"
#include "protocol/messages/CFLCUQueryTVWallTaskList.h"
#include "protocol/messages/CFLCUTVWallTaskUpdate.h"
#include "protocol/messages/CFLCuGetTVWallList.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsTvWall.h"
#include "sdk/Src/PavoRet.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

namespace Pavo {

namespace {

const int kWallLayoutFile = 10;

int HandleGetWallList(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCuGetTVWallListRequest, GetTvWallListMsg>(m, msg);
}

int OnWallListAnswer(CMSClientMdl&, CFLMessage* answer, const char* body, int length, PavoMessage* parked)
{
    GetTvWallListMsg* record = nullptr;
    CFLCuGetTVWallListResponse* list = nullptr;
    if (!CmsReadAnswer(answer, body, length, parked, record, list))
        return 0;
    record->entryCount = int32_t(list->walls.size());
    record->entries.clear();
    using E = TvWallEntry;
    using W = CuTVWallInfo;
    CmsAppendEach(record->entries, list->walls, &E::dbid, &W::dbid, &E::name, &W::name, &E::orgCode, &W::orgCode,
                  &E::stat, &W::stat, &E::right, &W::right, &E::version, &W::version);
    parked->Reply(0);
    return 0;
}

int HandleGetWallLayout(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUGetFileRequest, GetTvWallInfoMsg>(m, msg, [](auto& req, const auto& record) {
        req.type = kWallLayoutFile;
        if (record.tvWallId != 0)
            snprintf(req.filename, sizeof req.filename, "%d", record.tvWallId);
    });
}

int HandleGetTaskList(CMSClientMdl& m, PavoMessage* msg)
{
    GetTvWallSchemeListMsg* record = RecordOf<GetTvWallSchemeListMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUQueryTVWallTaskListRequest* req = new (std::nothrow) CFLCUQueryTVWallTaskListRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->tvwallId = uint32_t(record->tvWallId);
    return m.SendRequest(req, msg, m.NewSequence(), true);
}

int OnTaskListAnswer(CMSClientMdl&, CFLMessage* answer, const char* body, int length, PavoMessage* parked)
{
    GetTvWallSchemeListMsg* record = nullptr;
    CFLCUQueryTVWallTaskListResponse* list = nullptr;
    if (!CmsReadAnswer(answer, body, length, parked, record, list))
        return 0;
    record->taskCount = int32_t(list->tasks.size());
    record->tasks.clear();
    for (const TVWallTaskItem_t& t : list->tasks) {
        TvWallTaskEntry e;
        e.taskId = t.id;
        qbx::DStr::strcpy_x(e.name, sizeof e.name, t.name.c_str());
        qbx::DStr::strcpy_x(e.desc, sizeof e.desc, t.description.c_str());
        record->tasks.push_back(e);
    }
    parked->Reply(0);
    return 0;
}

int HandleGetTaskInfo(CMSClientMdl& m, PavoMessage* msg)
{
    GetTvWallSchemeInfoMsg* record = RecordOf<GetTvWallSchemeInfoMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUGetTVWallTaskInfoRequest* req = new (std::nothrow) CFLCUGetTVWallTaskInfoRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->taskId = uint32_t(record->taskId);
    req->tvwallId = uint32_t(record->tvWallId);
    qbx::DStr::strcpy_x(req->deviceCode, sizeof req->deviceCode, record->deviceCode);
    req->type = uint32_t(record->type);
    return m.SendRequest(req, msg, m.NewSequence(), true);
}

int OnTaskInfoAnswer(CMSClientMdl&, CFLMessage* answer, const char* body, int length, PavoMessage* parked)
{
    GetTvWallSchemeInfoMsg* record = RecordOf<GetTvWallSchemeInfoMsg>(parked);
    CFLCUGetTVWallTaskInfoResponse* info = dynamic_cast<CFLCUGetTVWallTaskInfoResponse*>(answer);
    if (!record || !info || length < 0 || info->parseBody(uint32_t(length), body) != 0 || info->getCount() == 0 ||
        !info->getData()) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    // A count above the data that came is cut to the data.
    uint32_t n = std::min(info->getCount(), info->getDataLength());
    if (n < info->getCount())
        QBX_INFO("sdk", "[PXK] CMSClientMdl: task content announces %u bytes, %u came", info->getCount(), n);
    record->taskText.assign(info->getData(), info->getData() + n);
    record->taskText.push_back('\0');
    record->taskTextSize = int32_t(n + 1);
    parked->Reply(0);
    return 0;
}

int HandleDeleteTask(CMSClientMdl& m, PavoMessage* msg)
{
    DelTvWallTaskMsg* record = RecordOf<DelTvWallTaskMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUDeleteUserfileRequest* req = new (std::nothrow) CFLCUDeleteUserfileRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->tvwallId = uint32_t(record->tvWallId);
    req->taskId = uint32_t(record->taskId);
    return m.SendRequest(req, msg, m.NewSequence(), true);
}

int HandleRenameTask(CMSClientMdl& m, PavoMessage* msg)
{
    ModifySchemeBaseInfoMsg* record = RecordOf<ModifySchemeBaseInfoMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUTVWallTaskUpdateRequest* req = new (std::nothrow) CFLCUTVWallTaskUpdateRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->taskId = uint32_t(record->taskId);
    req->tvwallId = uint32_t(record->tvWallId);
    qbx::DStr::strcpy_x(req->name, sizeof record->name, record->name);
    qbx::DStr::strcpy_x(req->desc, sizeof record->desc, record->desc);
    return m.SendRequest(req, msg, m.NewSequence(), true);
}

// A matrix-control request from this client for the record's matrix.
template <class R, class Fill>
int SendMatrixControl(CMSClientMdl& m, PavoMessage* msg, Fill fill)
{
    return CmsSendNewWithBody<CFLCUMatrixControlRequest, R>(m, msg, [&](auto& req, const R& r) {
        req.clientid = m.GetUserId();
        CmsCopyText(req.matrixId, r.matrixId);
        fill(req, r);
    });
}

int HandleMapToWall(CMSClientMdl& m, PavoMessage* msg)
{
    return SendMatrixControl<MapToTvWallMsg>(m, msg, [](auto& req, const MapToTvWallMsg& r) {
        printf("control.tasklen=%d\n", r.taskDataLen);
        fflush(stdout);
        req.type = uint32_t(r.type);
        req.tvIndex = uint32_t(r.tvIndex);
        req.screenId = uint32_t(r.screenId);
        req.subTvIndex = uint32_t(r.subTvIndex);
        req.splitNum = uint32_t(r.splitNum);
        req.tvType = uint32_t(r.tvType);
        req.tvWallDBId = uint32_t(r.tvWallDBId);
        req.tvWallVersion = uint32_t(r.tvWallVersion);
        req.left = r.left;
        req.top = r.top;
        req.width = r.width;
        req.height = r.height;
        // The task is taken with its length, never past the text the record holds.
        size_t held = strnlen(r.taskData.data(), r.taskData.size());
        if (!r.taskData.empty() && r.taskDataLen > 0)
            req.setTask(r.taskData.data(), uint32_t(std::min(held, size_t(r.taskDataLen))));
    });
}

int HandleWallPower(CMSClientMdl& m, PavoMessage* msg)
{
    return SendMatrixControl<TvWallPowerControlMsg>(m, msg, [](auto& req, const TvWallPowerControlMsg& r) {
        req.type = 8;
        req.tvIndex = uint32_t(r.tvIndex);
        req.tvWallDBId = uint32_t(r.tvWallDBId);
        req.tvType = r.power != 0 ? 1 : 0;
    });
}

int HandleAddFrame(CMSClientMdl& m, PavoMessage* msg)
{
    return SendMatrixControl<TvWallScreenAddFrameMsg>(m, msg, [](auto& req, const TvWallScreenAddFrameMsg& r) {
        req.type = 13;
        req.tvIndex = uint32_t(r.tvIndex);
        req.screenId = uint32_t(r.screenId);
        req.subTvIndex = uint32_t(r.subTvIndex);
        req.tvWallDBId = uint32_t(r.tvWallDBId);
        req.tvType = uint32_t(r.tvType);
        req.splitNum = r.frame != 0 ? 1 : 0;
    });
}

} // namespace

void RegisterCmsTvWallGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_GET_TV_WALL_LIST, &HandleGetWallList);
    t.AddRequest(PAVO_CMD_GET_TV_WALL_INFO, &HandleGetWallLayout);
    t.AddRequest(PAVO_CMD_MAP_TO_TV_WALL, &HandleMapToWall);
    t.AddRequest(PAVO_CMD_TV_WALL_POWER_CONTROL, &HandleWallPower);
    t.AddRequest(PAVO_CMD_GET_TV_WALL_SCHEME_LIST, &HandleGetTaskList);
    t.AddRequest(PAVO_CMD_GET_TV_WALL_SCHEME_INFO, &HandleGetTaskInfo);
    t.AddRequest(PAVO_CMD_DEL_TV_WALL_TASK, &HandleDeleteTask);
    t.AddRequest(PAVO_CMD_MODIFY_SCHEME_BASE_INFO, &HandleRenameTask);
    t.AddRequest(PAVO_CMD_TV_WALL_SCREEN_ADD_FRAME, &HandleAddFrame);
    t.AddAnswer(OP_getTVWallConfigList, &OnWallListAnswer);
    t.AddAnswer(OP_querytvwalltasklist, &OnTaskListAnswer);
    t.AddAnswer(OP_gettvwalltaskinfo, &OnTaskInfoAnswer);
}

} // namespace Pavo
