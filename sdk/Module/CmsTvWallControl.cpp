// TV-wall controls of the central server client that leave the matrix
// control body: the layout-changed notice, the playback port of a wall
// decoder, picture-in-picture, locking a wall, the tasks running on a wall
// and the current task; and the wall events of the server's function
// messages, handed on as notifications.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsSendNew.h"
#include "protocol/CFLFunctionCodes.h"
#include "sdk/Module/CmsJsonRequest.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/CmsTvWallRunInfo.h"
#include "protocol/messages/CFLCUMatrixPlaybackControl.h"
#include "protocol/messages/CFLCUMessage.h"
#include "protocol/messages/CFLOption.h"
#include "protocol/messages/CFLTreskPicInPic.h"
#include "qbx/DJson.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsDevice.h"
#include "sdk/Src/PavoRecordsTvWall.h"
#include "sdk/Src/PavoRet.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace Pavo {

namespace {

const int kCodeLayoutChanged = 56;

int HandleLayoutChanged(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUMessageRequest, TvWallLayoutCfgMsg>(m, msg, [](auto& req, const auto& record) {
        req.code = kCodeLayoutChanged;
        snprintf(req.msg1, sizeof req.msg1, "%d", record.tvWallId);
    });
}

// The answer of the layout notice ends the request without a reply.
int OnLayoutChangedAnswer(CMSClientMdl&, CFLMessage*, const char*, int, PavoMessage*)
{
    return 0;
}

// Sent without waiting: the caller only learns the send result.
int HandleDecoderPlayPort(CMSClientMdl& m, PavoMessage* msg)
{
    TvWallSNVDPlayPortMsg* record = RecordOf<TvWallSNVDPlayPortMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUMatrixPlaybackControlRequest* req = new (std::nothrow) CFLCUMatrixPlaybackControlRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->speed = record->speed;
    req->port = record->port;
    qbx::DStr::strcpy_x(req->devid, sizeof req->devid, record->devid);
    return m.SendRequest(req, nullptr, m.NewSequence());
}

int HandlePicInPic(CMSClientMdl& m, PavoMessage* msg)
{
    PIPMapToTvWallMsg* record = RecordOf<PIPMapToTvWallMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLTreskPicInPicRequest* req = new (std::nothrow) CFLTreskPicInPicRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->clientid = m.GetUserId();
    qbx::DStr::strcpy_x(req->matrixId, sizeof req->matrixId, record->matrixId);
    for (int i = 0; i < CFLTreskPicInPicRequest::kScreens; ++i) {
        const PipEntry& e = record->entries[i];
        CuPipScreen& s = req->screens[i];
        s.screenID = e.screenID;
        s.left = e.left;
        s.top = e.top;
        s.right = e.right;
        s.bottom = e.bottom;
        s.bigChn = e.bigChn;
        s.smallChn = e.smallChn;
        s.pip = e.pip;
    }
    if (req->buildBody() != 0) {
        delete req;
        return PAVO_RET_SERIALIZE_PDU_FAILED;
    }
    return m.SendRequest(req, msg, m.NewSequence(), false, req->getBody(), req->getBodyLength());
}

int HandleLockWall(CMSClientMdl& m, PavoMessage* msg)
{
    TvWallLockMsg* record = RecordOf<TvWallLockMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    Json::Value value(Json::objectValue);
    value["method"] = "matrix.LockTvwall";
    value["id"] = record->nSequence;
    Json::Value& params = value["params"];
    params["tvwallid"] = record->tvwallid;
    params["clientid"] = record->clientid;
    params["clientname"] = std::string(record->clientname, strnlen(record->clientname, sizeof record->clientname));
    params["clientlevel"] = record->clientlevel;
    params["lock"] = record->lock;
    params["retaintime"] = record->retaintime;
    return CmsSendJsonRequest(m, msg, value, m.NewSequence(), true);
}

int HandleCurrentTask(CMSClientMdl& m, PavoMessage* msg)
{
    if (!RecordOf<TvWallCurrentTaskMsg>(msg))
        return PAVO_RET_MSG_INVALID_CMD;
    int sequence = m.NewSequence();
    Json::Value value(Json::objectValue);
    value["method"] = "matrix.getCurrentTask";
    value["id"] = sequence;
    value["params"] = Json::Value();
    return CmsSendJsonRequest(m, msg, value, sequence, false);
}

int HandleRunningTasks(CMSClientMdl& m, PavoMessage* msg)
{
    TvWallProjRunInfoMsg* record = RecordOf<TvWallProjRunInfoMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLOptionRequest* req = new (std::nothrow) CFLOptionRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->setName("GetTVWallRunInfo");
    req->set("nTVWallId", std::to_string(record->tvWallId));
    return m.SendRequest(req, msg, m.NewSequence());
}

// A count below 1 releases the request without a reply.
int OnRunningTasksAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    TvWallProjRunInfoMsg* record = RecordOf<TvWallProjRunInfoMsg>(parked);
    CFLOptionResponse* option = dynamic_cast<CFLOptionResponse*>(answer);
    if (!record || !option)
        return 0;
    record->value = int32_t(strtol(option->get("nCount"), nullptr, 10));
    if (record->value < 1)
        return 0;
    record->runInfo.clear();
    for (int i = 0; i < record->value; ++i) {
        std::string n = std::to_string(i);
        CmsRunTask task;
        task.wallId = int32_t(strtol(option->get("nWallID" + n), nullptr, 10));
        task.projectName = option->get("strProjName" + n);
        task.taskId = option->get("strTaskID" + n);
        AppendRunTask(record->runInfo, task);
    }
    parked->Reply(0);
    return 0;
}

// Wall events of the function messages, as notification 611.
int OnWallFunction(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_TV_WALL_NOTIFY);
    TvWallNotifyMsg* record = RecordOf<TvWallNotifyMsg>(note.get());
    if (!record)
        return -1;
    record->nSequence = m.NewSequence();
    int32_t first = int32_t(uint32_t(f.param1));
    int32_t second = int32_t(uint32_t(f.param2));
    switch (f.code) {
    case FUN_TVWALL_KIND_0:
    case FUN_TVWALL_KIND_1:
        if (f.code == FUN_TVWALL_KIND_1 && f.fromtype == 7)
            break;
        record->changeKind = f.code == FUN_TVWALL_KIND_0 ? 0 : 1;
        record->wall.dbid = first;
        record->wall.stat = second;
        qbx::DStr::strcpy_x(record->wall.name, sizeof record->wall.name, f.msg1);
        qbx::DStr::strcpy_x(record->wall.orgCode, sizeof record->wall.orgCode, f.msg2);
        break;
    case FUN_TVWALL_KIND_2:
        record->changeKind = 2;
        record->wall.dbid = first;
        break;
    case FUN_TVWALL_KIND_3:
        record->changeKind = 3;
        record->wall.dbid = first;
        record->wall.right = second;
        break;
    case FUN_TVWALL_KIND_4:
        record->changeKind = 4;
        record->wall.dbid = first;
        qbx::DStr::strcpy_x(record->text, sizeof record->text, f.msg1);
        break;
    default: return -1;
    }
    record->nKind = PAVO_KIND_NOTIFY;
    return m.NotifyCallback(note.get());
}

} // namespace

void RegisterCmsTvWallControlGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_TV_WALL_LAYOUT_CFG, &HandleLayoutChanged);
    t.AddRequest(PAVO_CMD_TV_WALL_SNVD_PLAY_PORT, &HandleDecoderPlayPort);
    t.AddRequest(PAVO_CMD_PIP_MAP_TO_TV_WALL, &HandlePicInPic);
    t.AddRequest(PAVO_CMD_TV_WALL_LOCK, &HandleLockWall);
    t.AddRequest(PAVO_CMD_TV_WALL_PROJ_RUN_INFO, &HandleRunningTasks);
    t.AddRequest(PAVO_CMD_TV_WALL_CURRENT_TASK, &HandleCurrentTask);
    t.AddAnswer(OP_cuFunMessage, &OnLayoutChangedAnswer, PAVO_CMD_TV_WALL_LAYOUT_CFG);
    t.AddAnswer(OP_cuOption, &OnRunningTasksAnswer, PAVO_CMD_TV_WALL_PROJ_RUN_INFO);
    for (int code : {FUN_TVWALL_KIND_0, FUN_TVWALL_KIND_1, FUN_TVWALL_KIND_2, FUN_TVWALL_KIND_3, FUN_TVWALL_KIND_4})
        t.AddFunction(code, &OnWallFunction);
}

} // namespace Pavo
