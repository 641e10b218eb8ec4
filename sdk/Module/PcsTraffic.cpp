// Traffic requests and notifications of the picture server client: writing
// and reading back traffic violations, traffic-flow reports, section speed
// measurements and face recognition alarms.
#include <cstring>
#include <new>
#include <string>

#include "protocol/CFLMessage.h"
#include "protocol/messages/CFLCUFaceRecognitionAlarm.h"
#include "protocol/messages/CFLDevTrafficFlow.h"
#include "protocol/messages/CFLQueryTrafficViolation.h"
#include "protocol/messages/CFLReportSpanTestInfo.h"
#include "protocol/messages/CFLTrafficFlow.h"
#include "protocol/messages/CFLWriteTrafficViolation.h"
#include "qbx/DStr.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/PCSClientMdl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"

namespace Pavo {

namespace {

template <size_t N>
void Copy(char (&dst)[N], const char* src)
{
    qbx::DStr::strcpy_x(dst, N, src ? src : "");
}

} // namespace

int PCSClientMdl::WriteTrafficViolation(PavoMessage* msg)
{
    WriteTrafficViolationMsg* r = RecordOf<WriteTrafficViolationMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLWriteTrafficViolationRequest* req = new (std::nothrow) CFLWriteTrafficViolationRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    const TrafficViolationInfo& in = r->violation;
    CuTrafficViolation& v = req->violation;
    Copy(v.id, in.szViolationId);
    Copy(v.DeviceID, in.szDeviceId);
    Copy(v.channelid, in.szChannelId);
    Copy(v.devName, in.szDevName);
    Copy(v.chnlname, in.szChnlName);
    Copy(v.carNum, in.szCarNum);
    Copy(v.captureDate, in.szCaptureDate);
    Copy(v.optNote, in.szOptNote);
    for (int i = 0; i < 6; ++i)
        Copy(v.picName[i], in.szPicName[i]);
    v.channelno = uint32_t(in.nChannelNo);
    v.type = uint32_t(ViolationCode(in.nAlarmType));
    v.carNumType = uint32_t(in.nCarNumType);
    v.carNumColor = uint32_t(in.nCarNumColor);
    v.carColor = uint32_t(in.nCarColor);
    v.carType = uint32_t(in.nCarType);
    v.logo = uint32_t(in.nLogo);
    v.wayNo = uint32_t(in.nWayNo);
    v.carSpeed = uint32_t(in.nCarSpeed);
    v.carLen = uint32_t(in.nCarLen);
    v.carDirect = uint32_t(in.nCarDirect);
    v.maxSpeed = uint32_t(in.nMaxSpeed);
    v.minSpeed = uint32_t(in.nMinSpeed);
    v.serianum = uint32_t(in.nSeriaNum);
    for (int i = 0; i < 4; ++i)
        v.url[i] = uint32_t(in.nUrl[i]);
    v.dataType = uint32_t(in.nDataType);
    return SendLine(req, msg);
}

int PCSClientMdl::QueryTrafficViolation(PavoMessage* msg)
{
    QueryTrafficViolationMsg* r = RecordOf<QueryTrafficViolationMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLQueryTrafficViolationRequest* req = new (std::nothrow) CFLQueryTrafficViolationRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    Copy(req->id, r->szViolationId);
    return SendLine(req, msg);
}

void PCSClientMdl::OnWriteViolationResponse(CFLMessage* message, PavoMessage* parked)
{
    CFLWriteTrafficViolationResponse* a = dynamic_cast<CFLWriteTrafficViolationResponse*>(message);
    WriteTrafficViolationMsg* r = RecordOf<WriteTrafficViolationMsg>(parked);
    if (!a || !r) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return;
    }
    Copy(r->szAnsId, a->id);
    r->nAnsPicNum = a->picNum;
    for (int i = 0; i < 6; ++i)
        Copy(r->szAnsPicName[i], a->picName[i]);
    parked->Reply(0);
}

void PCSClientMdl::OnQueryViolationResponse(CFLMessage* message, PavoMessage* parked)
{
    CFLQueryTrafficViolationResponse* a = dynamic_cast<CFLQueryTrafficViolationResponse*>(message);
    QueryTrafficViolationMsg* r = RecordOf<QueryTrafficViolationMsg>(parked);
    if (!a || !r) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return;
    }
    if (!r->pViolation)
        r->pViolation.reset(new (std::nothrow) TrafficViolationInfo);
    if (!r->pViolation) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return;
    }
    const CuTrafficViolation& v = a->violation;
    TrafficViolationInfo& out = *r->pViolation;
    Copy(out.szViolationId, v.id);
    Copy(out.szDeviceId, v.DeviceID);
    Copy(out.szChannelId, v.channelid);
    Copy(out.szDevName, v.devName);
    Copy(out.szChnlName, v.chnlname);
    Copy(out.szCarNum, v.carNum);
    Copy(out.szCaptureDate, v.captureDate);
    Copy(out.szOptNote, v.optNote);
    for (int i = 0; i < 6; ++i)
        Copy(out.szPicName[i], v.picName[i]);
    out.nChannelNo = int32_t(v.channelno);
    out.nAlarmType = ViolationAlarmType(int(v.type));
    out.nCarNumType = int32_t(v.carNumType);
    out.nCarNumColor = int32_t(v.carNumColor);
    out.nCarColor = int32_t(v.carColor);
    out.nCarType = int32_t(v.carType);
    out.nLogo = int32_t(v.logo);
    out.nWayNo = int32_t(v.wayNo);
    out.nCarSpeed = int32_t(v.carSpeed);
    out.nCarLen = int32_t(v.carLen);
    out.nCarDirect = int32_t(v.carDirect);
    out.nMaxSpeed = int32_t(v.maxSpeed);
    out.nMinSpeed = int32_t(v.minSpeed);
    out.nSeriaNum = int32_t(v.serianum);
    for (int i = 0; i < 4; ++i)
        out.nUrl[i] = int32_t(v.url[i]);
    out.nDataType = int32_t(v.dataType);
    parked->Reply(0);
}

int PCSClientMdl::OnTrafficFlow(CFLMessage* message)
{
    CFLTrafficFlowRequest* f = dynamic_cast<CFLTrafficFlowRequest*>(message);
    if (!f)
        return -1;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_REPORT_TRAFFIC_FLOW);
    ReportTrafficFlowMsg* r = RecordOf<ReportTrafficFlowMsg>(note.get());
    if (!r)
        return -1;
    r->flow.reset(new (std::nothrow) TrafficFlowInfo);
    if (!r->flow)
        return -1;
    Copy(r->flow->szChannelId, f->channelid);
    Copy(r->flow->szDirect, f->direct);
    r->flow->nInterval = f->interval;
    r->flow->nType = f->type;
    r->flow->nTime = f->time;
    return PushCallback(note.get());
}

int PCSClientMdl::OnDevTrafficFlow(CFLMessage* message)
{
    CFLDevTrafficFlowRequest* f = dynamic_cast<CFLDevTrafficFlowRequest*>(message);
    if (!f)
        return -1;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_REPORT_DEV_TRAFFIC_FLOW);
    ReportDevTrafficFlowMsg* r = RecordOf<ReportDevTrafficFlowMsg>(note.get());
    if (!r)
        return -1;
    r->flow.reset(new (std::nothrow) DevTrafficFlowInfo);
    if (!r->flow)
        return -1;
    DevTrafficFlowInfo& d = *r->flow;
    Copy(d.szChannelId, f->channelId);
    Copy(d.szDirect, f->direct);
    const int lanes = int(sizeof d.lanes / sizeof d.lanes[0]);
    d.nLaneNum = int16_t(f->laneCount < lanes ? f->laneCount : lanes);
    for (int i = 0; i < d.nLaneNum; ++i) {
        const CFLDevTrafficFlowRequest::Lane& in = f->lanes[i];
        LaneFlowInfo& out = d.lanes[i];
        out.DateTime = in.DateTime;
        out.DetectorID = in.DetectorID;
        out.Volume = in.Volume;
        out.FlowRate = in.FlowRate;
        out.AverageSpeed = in.AverageSpeed;
        out.TimeOccupancy = in.TimeOccupancy;
        out.TimeHeadway = in.TimeHeadway;
        out.Length = in.Length;
        out.BackOfQueue = in.BackOfQueue;
        out.TravelTime = in.TravelTime;
        out.Delay = in.Delay;
        out.MotoVehicles = in.MotoVehicles;
        out.SmallVehicles = in.SmallVehicles;
        out.MediumVehicles = in.MediumVehicles;
        out.LargeVehicles = in.LargeVehicles;
        out.LongVehicles = in.LongVehicles;
        out.State = in.State;
        out.Flow = in.Flow;
        out.Period = in.Period;
        out.DrivingDir = in.DrivingDir;
        out.Direction = in.Direction;
        out.PeriodBySeconds = in.PeriodBySeconds;
    }
    return PushCallback(note.get());
}

int PCSClientMdl::OnSpanTest(CFLMessage* message)
{
    CFLReportSpanTestInfoRequest* s = dynamic_cast<CFLReportSpanTestInfoRequest*>(message);
    if (!s)
        return -1;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_REPORT_SPAN_TEST);
    ReportSpanTestMsg* r = RecordOf<ReportSpanTestMsg>(note.get());
    if (!r)
        return -1;
    r->span.reset(new (std::nothrow) SpanTestInfo);
    if (!r->span)
        return -1;
    SpanTestInfo& o = *r->span;
    Copy(o.areaId, s->areaId);
    Copy(o.areaName, s->areaName);
    Copy(o.startDevId, s->start.devId);
    o.startChnNum = s->start.chnNum;
    Copy(o.startChnId, s->start.chnId);
    Copy(o.startDevName, s->start.devName);
    Copy(o.startDevChnName, s->start.devChnName);
    o.startCapTime = s->start.capTime;
    o.startCarSpeed = s->start.carSpeed;
    Copy(o.startPosId, s->start.posId);
    Copy(o.startPosName, s->start.posName);
    Copy(o.endDevId, s->end.devId);
    o.endChnNum = s->end.chnNum;
    Copy(o.endChnId, s->end.chnId);
    Copy(o.endDevName, s->end.devName);
    Copy(o.endDevChnName, s->end.devChnName);
    o.endCapTime = s->end.capTime;
    o.endCarSpeed = s->end.carSpeed;
    Copy(o.endPosId, s->end.posId);
    Copy(o.endPosName, s->end.posName);
    o.areaRange = s->areaRange;
    o.minSpeed = s->minSpeed;
    o.maxSpeed = s->maxSpeed;
    Copy(o.carNum, s->carNum);
    o.carNumType = s->carNumType;
    o.carNumColor = s->carNumColor;
    o.carColor = s->carColor;
    o.carType = s->carType;
    o.carLogo = s->carLogo;
    o.carAvgSpeed = s->carAvgSpeed;
    o.isIllegalSpeed = s->isIllegalSpeed;
    o.picNum = s->picNum;
    for (int i = 0; i < 6; ++i)
        Copy(o.picURL[i], s->picURL[i]);
    for (int i = 0; i < 4; ++i)
        o.rtPlate[i] = s->rtPlate[i];
    Copy(o.carPlatePicURL, s->carPlatePicURL);
    return PushCallback(note.get());
}

int PCSClientMdl::OnFaceAlarm(CFLMessage* message, const char* body, int bodyLength)
{
    CFLCUFaceRecognitionAlarmRequest* a = dynamic_cast<CFLCUFaceRecognitionAlarmRequest*>(message);
    if (!a)
        return -1;
    if (!body || bodyLength <= 0)
        body = message->http().body(bodyLength);
    if (!body || bodyLength <= 0 || a->parseBody(body, bodyLength) != 0)
        return -1;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_FACE_ALARM);
    FaceAlarmMsg* r = RecordOf<FaceAlarmMsg>(note.get());
    if (!r)
        return -1;
    FaceAlarmInfo& f = r->alarm;
    Copy(f.szDeviceId, a->id);
    Copy(f.szPtsIp, a->ptsIp);
    Copy(f.szPtsIpy, a->ptsIpy);
    f.nPicPort = int32_t(a->picPort);
    f.nPicPortY = int32_t(a->picPorty);
    const std::string& json = a->json();
    f.pJsonData.assign(json.begin(), json.end());
    f.pJsonData.push_back('\0');
    f.nJsonLen = int32_t(json.size());
    return PushCallback(note.get());
}

} // namespace Pavo
