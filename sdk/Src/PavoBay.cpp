#include "sdk/Src/PavoBay.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/MsgCallbackModule.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"

namespace Pavo {

bool PavoBay::PcsLogined() const
{
    return FuncBase::ModuleLogined(m_entity, PAVO_MDL_PCS);
}

int PavoBay::PostOrAnswer(PavoFuncRequest& req, int result)
{
    if (PcsLogined())
        return req.Post(PAVO_MDL_PCS);
    PavoMessage* msg = req.Message();
    if (!msg || !msg->GetInnerMsg() || !m_entity->GetCallbackModule())
        return -1;
    PavoCBMessage* record = msg->GetInnerMsg();
    record->nSequence = m_entity->GetSequence();
    req.Answer(result);
    return record->nSequence;
}

int PavoBay::StartPicMonitor(const char* cameraId, fPavoMediaDataCallBack dataCallback, void* user, int picMode)
{
    if (!PcsLogined()) {
        QBX_INFO("sdk", "[PXK] StartPicMonitor error, pcs not logined");
        return -1;
    }
    PavoFuncRequest req = Request<StartPicMonitorExMsg>();
    StartPicMonitorExMsg* r = req.Get<StartPicMonitorExMsg>();
    if (!r)
        return -1;
    CopyText(r->szCameraId, cameraId);
    r->pDataCallback = dataCallback;
    r->pUserParam = user;
    r->nPicMode = picMode;
    return req.Post(PAVO_MDL_PCS);
}

int PavoBay::StopPicMonitor(int sessionId)
{
    PavoFuncRequest req = Request<StopPicMonitorExMsg>();
    StopPicMonitorExMsg* r = req.Get<StopPicMonitorExMsg>();
    if (!r)
        return -1;
    r->nSessionId = sessionId;
    return PostOrAnswer(req, 0);
}

int PavoBay::QueryParkingStatus(const char* devId)
{
    PavoFuncRequest req = Request<ParkingStatusQueryMsg>();
    ParkingStatusQueryMsg* r = req.Get<ParkingStatusQueryMsg>();
    if (!r)
        return -1;
    CopyText(r->szDevId, devId);
    // Nothing was asked: the empty answer says so.
    return PostOrAnswer(req, PAVO_RET_PCS_NOT_LOGIN);
}

int PavoBay::SubscribeTrafficFlow(int subscribe)
{
    if (!PcsLogined()) {
        QBX_INFO("sdk", "logout error, not logined");
        return -1;
    }
    PavoFuncRequest req = Request<SubscribeTrafficFlowMsg>();
    SubscribeTrafficFlowMsg* r = req.Get<SubscribeTrafficFlowMsg>();
    if (!r)
        return -1;
    r->nSubscribe = subscribe;
    return req.Post(PAVO_MDL_PCS);
}

int PavoBay::SubscribeAreaSpeedDetect(int subscribe)
{
    if (!PcsLogined()) {
        QBX_INFO("sdk", "logout error, not logined");
        return -1;
    }
    PavoFuncRequest req = Request<SubscribeAreaSpeedDetectMsg>();
    SubscribeAreaSpeedDetectMsg* r = req.Get<SubscribeAreaSpeedDetectMsg>();
    if (!r)
        return -1;
    r->nSubscribe = subscribe;
    return req.Post(PAVO_MDL_PCS);
}

int PavoBay::WriteTrafficViolation(const TrafficViolationInfo* violation)
{
    if (!PcsLogined()) {
        QBX_INFO("sdk", "logout error, not logined");
        return -1;
    }
    if (!violation)
        return -1;
    PavoFuncRequest req = Request<WriteTrafficViolationMsg>();
    WriteTrafficViolationMsg* r = req.Get<WriteTrafficViolationMsg>();
    if (!r)
        return -1;
    r->violation = *violation;
    r->violation.szViolationId[0] = '\0';
    return req.Post(PAVO_MDL_PCS);
}

int PavoBay::QueryTrafficViolation(const char* violationId)
{
    if (!PcsLogined()) {
        QBX_INFO("sdk", "logout error, not logined");
        return -1;
    }
    PavoFuncRequest req = Request<QueryTrafficViolationMsg>();
    QueryTrafficViolationMsg* r = req.Get<QueryTrafficViolationMsg>();
    if (!r)
        return -1;
    CopyText(r->szViolationId, violationId);
    return req.Post(PAVO_MDL_PCS);
}

int PavoBay::QueryAllWinding()
{
    PavoFuncRequest req = Request<QueryAllWindingMsg>();
    if (!req.Get<QueryAllWindingMsg>())
        return -1;
    return PostOrAnswer(req, PAVO_RET_PCS_NOT_LOGIN);
}

int PavoBay::FaceDataOpt(int operation, const Json::Value& jsonRequest, int param)
{
    PavoFuncRequest req = Request<FaceDataOptMsg>();
    FaceDataOptMsg* r = req.Get<FaceDataOptMsg>();
    if (!r)
        return -1;
    r->nOperation = operation;
    r->jsonRequest = jsonRequest;
    r->nParam = param;
    return req.Post(PAVO_MDL_PCS);
}

} // namespace Pavo
