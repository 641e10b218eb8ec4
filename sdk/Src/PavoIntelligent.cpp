#include "sdk/Src/PavoIntelligent.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoRecords.h"

namespace Pavo {

namespace {
// Envelope of cmd with the camera id; null when refused.
template <class T>
T* Start(PavoFuncRequest& req, const char* cameraId)
{
    T* r = req.Get<T>();
    if (r)
        CopyText(r->cameraId, cameraId);
    return r;
}
} // namespace

int PavoIntelligent::GetIvsRule(const char* cameraId, int value)
{
    if (!cameraId || GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetIvsRuleMsg>();
    GetIvsRuleMsg* r = Start<GetIvsRuleMsg>(req, cameraId);
    if (!r)
        return -1;
    r->value = value;
    return req.Post(PAVO_MDL_SERVER_MGR);
}

int PavoIntelligent::QueryPersonCount(const char* cameraId, int startTime, int endTime, int granularity)
{
    if (!cameraId || GateClosed())
        return -1;
    PavoFuncRequest req = Request<QueryPersonCountMsg>();
    QueryPersonCountMsg* r = Start<QueryPersonCountMsg>(req, cameraId);
    if (!r)
        return -1;
    r->startTime = startTime;
    r->endTime = endTime;
    r->granularity = granularity;
    return req.Post(PAVO_MDL_SERVER_MGR);
}

int PavoIntelligent::QueryPersonCountBypage(const char* cameraId, int querySession, int beginNumber, int count)
{
    QBX_INFO("sdk", "[PXK] find number stat. begin.");
    if (!cameraId || GateClosed())
        return -1;
    PavoFuncRequest req = Request<QueryPersonCountByPageMsg>();
    QueryPersonCountByPageMsg* r = Start<QueryPersonCountByPageMsg>(req, cameraId);
    if (!r)
        return -1;
    r->querySession = querySession;
    r->beginNumber = beginNumber;
    r->count = count;
    return req.Post(PAVO_MDL_SERVER_MGR);
}

int PavoIntelligent::StopQueryPersonCount(const char* cameraId, int querySession)
{
    if (!cameraId) {
        QBX_INFO("sdk", "[PXK] bad cameraId [%s]", "(null)");
        return -1;
    }
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<StopQueryPersonCountMsg>();
    StopQueryPersonCountMsg* r = Start<StopQueryPersonCountMsg>(req, cameraId);
    if (!r)
        return -1;
    r->querySession = querySession;
    return req.Post(PAVO_MDL_SERVER_MGR);
}

int PavoIntelligent::IntelligentManualTrack(const char* cameraId, int object, int left, int top, int right, int bottom)
{
    if (!cameraId) {
        QBX_INFO("sdk", "[PXK] bad cameraId [%s]", "(null)");
        return -1;
    }
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<IntelligentManualTrackMsg>();
    IntelligentManualTrackMsg* r = Start<IntelligentManualTrackMsg>(req, cameraId);
    if (!r)
        return -1;
    r->object = object;
    r->left = left;
    r->top = top;
    r->right = right;
    r->bottom = bottom;
    return req.Post(PAVO_MDL_SERVER_MGR);
}

int PavoIntelligent::MasterSlaveIntellManualTrack(const char* cameraId, int object)
{
    if (!cameraId) {
        QBX_ERROR("sdk", "bad cameraId [%s]", "(null)");
        return -1;
    }
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<IntelligentMasterSlaveTrackMsg>();
    IntelligentMasterSlaveTrackMsg* r = Start<IntelligentMasterSlaveTrackMsg>(req, cameraId);
    if (!r)
        return -1;
    r->object = object;
    return req.Post(PAVO_MDL_SERVER_MGR);
}

int PavoIntelligent::MasterSlaveIntellFixedPointTrack(const char* cameraId, int pointX, int pointY)
{
    if (!cameraId) {
        QBX_ERROR("sdk", "bad cameraId [%s]", "(null)");
        return -1;
    }
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<IntelligentFixedPointTrackMsg>();
    IntelligentFixedPointTrackMsg* r = Start<IntelligentFixedPointTrackMsg>(req, cameraId);
    if (!r)
        return -1;
    r->pointX = pointX;
    r->pointY = pointY;
    return req.Post(PAVO_MDL_SERVER_MGR);
}

} // namespace Pavo
