// PTZ requests of the central server client: presets and timed presets of a
// channel, its cruise document (load and save), and the car-park points.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/CmsChannelLookup.h"
#include "model/DGroupParser.h"
#include "protocol/messages/CFLCULoadCruise.h"
#include "protocol/messages/CFLCuQueryLotPoints.h"
#include "protocol/messages/CFLCUQueryPoint.h"
#include "protocol/messages/CFLCUQueryPointTime.h"
#include "protocol/messages/CFLCUSaveCruise.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsPtz.h"
#include "sdk/Src/PavoRet.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

namespace Pavo {

int CmsLookupChannel(CMSClientMdl& m, const char* channelId, Zqo::EncChannelInfo& out)
{
    const int kStoreOrg = 2;
    Zqo::DGroupParser* store = m.Parser(kStoreOrg);
    if (!store || !channelId || store->GetChnlInfo(&out, channelId) != 0)
        return PAVO_RET_UNKNOW_CHANNEL;
    return 0;
}

namespace {

// Sends a preset query of either kind: devid and channelno from the lookup,
// cameraid empty, clientid 0.
template <class Req>
int SendPresetQuery(CMSClientMdl& m, PavoMessage* msg, const char* channelId)
{
    Zqo::EncChannelInfo info;
    int rc = CmsLookupChannel(m, channelId, info);
    if (rc != 0)
        return rc;
    Req* req = new (std::nothrow) Req();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    qbx::DStr::strcpy_x(req->devid, sizeof req->devid, info.strDeviceId.c_str());
    req->channelno = uint32_t(info.nChannelIndex);
    return m.SendRequest(req, msg, m.NewSequence());
}

int HandlePresetQuery(CMSClientMdl& m, PavoMessage* msg)
{
    PtzPointQueryMsg* record = RecordOf<PtzPointQueryMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    return SendPresetQuery<CFLCUQueryPointRequest>(m, msg, record->szCameraId);
}

// Read from the body itself: the fixed fields are copied whole, as they came
// (the answer class keeps its texts zero-terminated, one byte shorter).
int OnPresetAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    PtzPointQueryMsg* record = RecordOf<PtzPointQueryMsg>(parked);
    const size_t entry = CFLCUQueryPointResponse::kEntrySize;
    size_t held = size_t(std::max(length, 0)) / entry;
    size_t n = std::min(held, CFLCUQueryPointResponse::kMaxEntries);
    if (held > n)
        QBX_INFO("sdk", "[PXK] CMSClientMdl: preset answer holds %u entries, %u kept", unsigned(held), unsigned(n));
    if (record) {
        for (size_t i = 0; i < n; ++i) {
            const char* e = body + i * entry;
            record->stPoints[i].number = uint8_t(e[0]);
            memcpy(record->stPoints[i].text, e + 1, sizeof record->stPoints[i].text);
            memcpy(record->stPoints[i].name, e + 4, sizeof record->stPoints[i].name);
        }
        record->nPointCount = uint8_t(n);
    }
    parked->Reply(0);
    return 0;
}

int HandleTimedPresetQuery(CMSClientMdl& m, PavoMessage* msg)
{
    TimePtzPointQueryMsg* record = RecordOf<TimePtzPointQueryMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    return SendPresetQuery<CFLCUQueryPointTimeRequest>(m, msg, record->szCameraId);
}

int OnTimedPresetAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    TimePtzPointQueryMsg* record = RecordOf<TimePtzPointQueryMsg>(parked);
    CFLCUQueryPointTimeResponse points;
    int held = points.parseBody(body, length);
    if (held > int(CFLCUQueryPointTimeResponse::kMaxEntries))
        QBX_INFO("sdk", "[PXK] CMSClientMdl: timed preset answer holds %d entries, %u kept", held,
                 unsigned(CFLCUQueryPointTimeResponse::kMaxEntries));
    if (record) {
        for (size_t i = 0; i < points.count; ++i) {
            const CuTimedPresetEntry& p = points.points[i];
            PtzTimePointEntry& e = record->stPoints[i];
            e.number = p.code;
            memcpy(e.text, p.mark, sizeof e.text);
            memcpy(e.name, p.name, sizeof e.name);
            memcpy(e.beginTime, p.beginTime, sizeof e.beginTime);
            memcpy(e.endTime, p.endTime, sizeof e.endTime);
        }
        record->nPointCount = points.count;
    }
    parked->Reply(0);
    return 0;
}

// A cruise request for the channel of cameraId, named by device id, index and
// "<device id>$<index>"; null with rc set for an unknown channel or no memory.
template <class Req>
Req* NewCruiseRequest(CMSClientMdl& m, const char* cameraId, int& rc)
{
    Zqo::EncChannelInfo info;
    rc = CmsLookupChannel(m, cameraId, info);
    if (rc != 0)
        return nullptr;
    Req* req = new (std::nothrow) Req();
    if (!req) {
        rc = PAVO_RET_SENDDATA_EMPTY;
        return nullptr;
    }
    req->channelno = uint32_t(info.nChannelIndex);
    qbx::DStr::strcpy_x(req->devid, sizeof req->devid, info.strDeviceId.c_str());
    snprintf(req->cameraid, sizeof req->cameraid, "%s$%d", info.strDeviceId.c_str(), info.nChannelIndex);
    return req;
}

int HandleCruiseQuery(CMSClientMdl& m, PavoMessage* msg)
{
    PtzCruiseQueryMsg* record = RecordOf<PtzCruiseQueryMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    int rc = 0;
    CFLCULoadCruiseRequest* req = NewCruiseRequest<CFLCULoadCruiseRequest>(m, record->szCameraId, rc);
    if (!req)
        return rc;
    req->clientid = record->nUserId == -1 ? m.GetUserId() : uint32_t(record->nUserId);
    req->CruiseId = 0;
    return m.SendRequest(req, msg, m.NewSequence());
}

int OnCruiseAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    PtzCruiseQueryMsg* record = RecordOf<PtzCruiseQueryMsg>(parked);
    CFLCULoadCruiseResponse* cruise = dynamic_cast<CFLCULoadCruiseResponse*>(answer);
    if (record && cruise)
        qbx::DStr::strcpy_x(record->szCruiseXml, sizeof record->szCruiseXml, cruise->xml);
    parked->Reply(0);
    return 0;
}

int HandleCruiseSave(CMSClientMdl& m, PavoMessage* msg)
{
    PtzSaveCruiseMsg* record = RecordOf<PtzSaveCruiseMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    int rc = 0;
    CFLCUSaveCruiseRequest* req = NewCruiseRequest<CFLCUSaveCruiseRequest>(m, record->szCameraId, rc);
    if (!req)
        return rc;
    req->clientid = m.GetUserId();
    if (record->cruiseXml.Data()) {
        size_t n = strnlen(record->cruiseXml.Data(), size_t(record->cruiseXml.Length()));
        n = std::min(n, sizeof req->xml - 1);
        memcpy(req->xml, record->cruiseXml.Data(), n);
        req->xml[n] = '\0';
    }
    req->CruiseId = 0;
    req->isCruiseEmpty = false;
    return m.SendRequest(req, msg, m.NewSequence());
}

int HandleLotPoints(CMSClientMdl& m, PavoMessage* msg)
{
    LotPointsQueryMsg* record = RecordOf<LotPointsQueryMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    // The session refuses an empty body with this code.
    if (!record->request.Data() || record->request.Length() < 1)
        return PAVO_RET_SENDDATA_EMPTY;
    CFLCuQueryLotPointsRequest* req = new (std::nothrow) CFLCuQueryLotPointsRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    return m.SendRequest(req, msg, m.NewSequence(), true, record->request.Data(), record->request.Length());
}

// The answer's text, up to its first zero byte.
int OnLotPointsAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    LotPointsQueryMsg* record = RecordOf<LotPointsQueryMsg>(parked);
    if (record)
        record->answer.Set(body, int32_t(strnlen(body, size_t(std::max(length, 0)))));
    parked->Reply(0);
    return 0;
}

} // namespace

void RegisterCmsPtzGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_PTZ_POINT_QUERY, &HandlePresetQuery);
    t.AddRequest(PAVO_CMD_TIME_PTZ_POINT_QUERY, &HandleTimedPresetQuery);
    t.AddRequest(PAVO_CMD_PTZ_CRUISE_QUERY, &HandleCruiseQuery);
    t.AddRequest(PAVO_CMD_PTZ_SAVE_CRUISE, &HandleCruiseSave);
    t.AddRequest(PAVO_CMD_LOT_POINTS_QUERY, &HandleLotPoints);
    t.AddAnswer(OP_cuQueryPoint, &OnPresetAnswer);
    t.AddAnswer(OP_queryPointTime, &OnTimedPresetAnswer);
    t.AddAnswer(OP_cuLoadCruise, &OnCruiseAnswer);
    t.AddAnswer(OP_cuQueryLogPoints, &OnLotPointsAnswer);
}

} // namespace Pavo
