// Channel requests of the device management server client beside the camera
// moves: timed presets, the PTZ task configuration, an alarm the client
// raises, people counting and a remote snapshot.
#include <cstring>
#include <new>

#include "model/ChannelInfo.h"
#include "protocol/messages/CFLCUAlarm.h"
#include "protocol/messages/CFLCUGetPtzCfg.h"
#include "protocol/messages/CFLCUPoint.h"
#include "protocol/messages/CFLCUQueryPersonCount.h"
#include "protocol/messages/CFLCUSetPtzCfg.h"
#include "protocol/messages/CFLCUSnap.h"
#include "protocol/messages/CFLCUStartQueryPersonCount.h"
#include "protocol/messages/CFLCUStopQueryPersonCount.h"
#include "qbx/DStr.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/DMSClientChannel.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"

namespace Pavo {

namespace {

// A video channel of the request; false when the store does not hold it.
bool VideoChannel(PavoEntityImpl* entity, const char* channelId, DMSClientChannel& ch)
{
    Zqo::EncChannelInfo video;
    return ch.Resolve(entity, channelId, video);
}

} // namespace

int DMSClientMdl::SendTimedPreset(DMSClientSession* session, PavoMessage* msg)
{
    PtzTimePrePointOperMsg* timed = RecordOf<PtzTimePrePointOperMsg>(msg);
    SetPrePointTimeMsg* set = RecordOf<SetPrePointTimeMsg>(msg);
    ServerBaseMsg* base = RecordOf<ServerBaseMsg>(msg);
    DMSClientChannel ch;
    if (!base || (!timed && !set) || !VideoChannel(m_entity, base->szCameraId, ch))
        return PAVO_RET_UNKNOW_CHANNEL;
    CFLCUPointRequest* req = new (std::nothrow) CFLCUPointRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->setServer(session->GetServerIp().c_str(), session->GetServerPort());
    qbx::DStr::strcpy_x(req->devid, sizeof req->devid, ch.device.c_str());
    req->channelno = uint32_t(ch.number);
    req->clientid = session->GetUserId();
    if (timed) {
        req->point = uint8_t(timed->nPointNumber);
        req->type = uint8_t(timed->nOperType);
        req->extend = 4294967295u;
        qbx::DStr::strcpy_x(req->filename, sizeof req->filename, timed->szPointName);
        qbx::DStr::strcpy_x(req->begintime, sizeof req->begintime, timed->szBeginTime);
        qbx::DStr::strcpy_x(req->endtime, sizeof req->endtime, timed->szEndTime);
    } else {
        req->point = uint8_t(set->nPointNumber);
        req->type = 4;
        qbx::DStr::strcpy_x(req->filename, sizeof req->filename, set->szPointName);
        qbx::DStr::strcpy_x(req->begintime, sizeof req->begintime, set->szBeginTime);
        qbx::DStr::strcpy_x(req->endtime, sizeof req->endtime, set->szEndTime);
    }
    return Send(session, req, msg);
}

int DMSClientMdl::SendPtzConfig(DMSClientSession* session, PavoMessage* msg)
{
    ServerBaseMsg* base = RecordOf<ServerBaseMsg>(msg);
    DMSClientChannel ch;
    if (!base || !VideoChannel(m_entity, base->szCameraId, ch))
        return PAVO_RET_UNKNOW_CHANNEL;
    if (PtzTimeTaskSetMsg* set = RecordOf<PtzTimeTaskSetMsg>(msg)) {
        CFLCUSetPtzCfgRequest* req = new (std::nothrow) CFLCUSetPtzCfgRequest();
        if (!req)
            return PAVO_RET_SENDDATA_EMPTY;
        req->setServer(session->GetServerIp().c_str(), session->GetServerPort());
        qbx::DStr::strcpy_x(req->devCode, sizeof req->devCode, ch.device.c_str());
        req->channelNo = ch.number;
        req->cfg.assign(set->szTaskText, strnlen(set->szTaskText, sizeof set->szTaskText));
        if (req->buildBody() != 0) {
            req->release();
            return PAVO_RET_SERIALIZE_PDU_FAILED;
        }
        return SendWithData(session, req, req->getBody(), req->getBodyLength(), msg);
    }
    CFLCUGetPtzCfgRequset* req = new (std::nothrow) CFLCUGetPtzCfgRequset();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->setServer(session->GetServerIp().c_str(), session->GetServerPort());
    qbx::DStr::strcpy_x(req->devCode, sizeof req->devCode, ch.device.c_str());
    req->channelNo = uint32_t(ch.number);
    return Send(session, req, msg);
}

int DMSClientMdl::SendAlarm(DMSClientSession* session, PavoMessage* msg)
{
    RequestAlarmMsg* r = RecordOf<RequestAlarmMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUAlarmRequest* req = new (std::nothrow) CFLCUAlarmRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->channelno = uint32_t(r->nChannelNo);
    qbx::DStr::strcpy_x(req->CuAlarmHead::id, sizeof req->CuAlarmHead::id, r->szDeviceId);
    req->type = uint32_t(r->nAlarmType);
    req->status = uint8_t(r->nStatus);
    req->alarmLevel = uint32_t(r->nLevel);
    req->alarmTime = uint32_t(r->nAlarmTime);
    req->devtype = uint32_t(r->nDevType);
    char message[64] = {};
    qbx::DStr::strcpy_x(message, sizeof message, r->szMessage);
    qbx::DStr::strcpy_x(req->message, sizeof req->message, message);
    req->gpsType = uint32_t(r->nGpsType);
    qbx::DStr::strcpy_x(req->picPath, sizeof req->picPath, r->szPicPath);
    return Send(session, req, msg);
}

int DMSClientMdl::SendPersonCount(DMSClientSession* session, PavoMessage* msg)
{
    IntelligentBaseMsg* base = RecordOf<IntelligentBaseMsg>(msg);
    DMSClientChannel ch;
    if (!base || !VideoChannel(m_entity, base->cameraId, ch))
        return PAVO_RET_UNKNOW_CHANNEL;
    if (QueryPersonCountMsg* q = RecordOf<QueryPersonCountMsg>(msg)) {
        CFLCUStartQueryPersonCountRequest* req = new (std::nothrow) CFLCUStartQueryPersonCountRequest();
        if (!req)
            return PAVO_RET_SENDDATA_EMPTY;
        qbx::DStr::strcpy_x(req->id, sizeof req->id, ch.device.c_str());
        req->channelno = uint32_t(ch.number);
        req->startTime = uint32_t(q->startTime);
        req->endtime = uint32_t(q->endTime);
        req->granularity = uint32_t(q->granularity);
        return Send(session, req, msg);
    }
    if (QueryPersonCountByPageMsg* q = RecordOf<QueryPersonCountByPageMsg>(msg)) {
        CFLCUQueryPersonCountRequest* req = new (std::nothrow) CFLCUQueryPersonCountRequest();
        if (!req)
            return PAVO_RET_SENDDATA_EMPTY;
        qbx::DStr::strcpy_x(req->id, sizeof req->id, ch.device.c_str());
        req->querySession = uint32_t(q->querySession);
        req->beginNum = uint32_t(q->beginNumber);
        req->count = uint32_t(q->count);
        return Send(session, req, msg);
    }
    StopQueryPersonCountMsg* q = RecordOf<StopQueryPersonCountMsg>(msg);
    CFLCUStopQueryPersonCountRequest* req = q ? new (std::nothrow) CFLCUStopQueryPersonCountRequest() : nullptr;
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    qbx::DStr::strcpy_x(req->id, sizeof req->id, ch.device.c_str());
    req->querySession = uint32_t(q->querySession);
    return Send(session, req, msg);
}

int DMSClientMdl::SendSnap(DMSClientSession* session, PavoMessage* msg)
{
    RemoteDeviceSnapMsg* r = RecordOf<RemoteDeviceSnapMsg>(msg);
    DMSClientChannel ch;
    if (!r || !VideoChannel(m_entity, r->channelId.c_str(), ch))
        return PAVO_RET_UNKNOW_CHANNEL;
    CFLCUSnapRequest* req = new (std::nothrow) CFLCUSnapRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    qbx::DStr::strcpy_x(req->id, sizeof req->id, ch.device.c_str());
    req->channelno = uint8_t(ch.number);
    return Send(session, req, msg);
}

} // namespace Pavo
