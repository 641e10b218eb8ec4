#include "sdk/Src/PavoDiagnose.h"
#include "sdk/Src/PavoRecords.h"

namespace Pavo {

template <class T>
int PavoDiagnose::Page(int cmd, int querySession, int startIndex, int count)
{
    if (querySession < 0)
        return -1;
    return PostWith<T>(cmd, PAVO_MDL_CMS, [&](T& r) {
        r.querySession = querySession;
        r.startIndex = startIndex;
        r.count = count;
    });
}

template <class T>
int PavoDiagnose::Stop(int cmd, int querySession)
{
    if (querySession < 0)
        return -1;
    return PostWith<T>(cmd, PAVO_MDL_CMS, [&](T& r) { r.querySession = querySession; });
}

int PavoDiagnose::QueryDiagnoseCount(const char* orgCode)
{
    if (!orgCode || GateClosed())
        return -1;
    PavoFuncRequest req = Request<QueryDiagnoseCountMsg>();
    QueryDiagnoseCountMsg* r = req.Get<QueryDiagnoseCountMsg>();
    if (!r)
        return -1;
    CopyText(r->orgCode, orgCode);
    return req.Post(PAVO_MDL_CMS);
}

int PavoDiagnose::GetDiagnoseDate(int querySession, int startIndex, int count)
{
    return Page<GetDiagnoseDateMsg>(PAVO_CMD_GET_DIAGNOSE_DATE, querySession, startIndex, count);
}

int PavoDiagnose::StopDiagnose(int querySession)
{
    return Stop<StopDiagnoseMsg>(PAVO_CMD_STOP_DIAGNOSE, querySession);
}

int PavoDiagnose::QueryChnListDiagnoseDate(const char* orgCode)
{
    if (!orgCode || GateClosed())
        return -1;
    PavoFuncRequest req = Request<QueryChnListDiagnoseDateMsg>();
    QueryChnListDiagnoseDateMsg* r = req.Get<QueryChnListDiagnoseDateMsg>();
    if (!r)
        return -1;
    CopyText(r->orgCode, orgCode);
    return req.Post(PAVO_MDL_CMS);
}

int PavoDiagnose::QueryChnDiagnoseCount(const char* cameraId, int64_t beginDate, int64_t endDate)
{
    if (!cameraId || GateClosed())
        return -1;
    PavoFuncRequest req = Request<QueryChnDiagnoseCountMsg>();
    QueryChnDiagnoseCountMsg* r = req.Get<QueryChnDiagnoseCountMsg>();
    if (!r)
        return -1;
    CopyText(r->cameraId, cameraId);
    r->beginDate = beginDate;
    r->endDate = endDate;
    return req.Post(PAVO_MDL_CMS);
}

int PavoDiagnose::GetChnDiagnoseDate(int querySession, int startIndex, int count)
{
    return Page<GetChnDiagnoseDateMsg>(PAVO_CMD_GET_CHN_DIAGNOSE_DATE, querySession, startIndex, count);
}

int PavoDiagnose::StopChnDiagnose(int querySession)
{
    return Stop<StopChnDiagnoseMsg>(PAVO_CMD_STOP_CHN_DIAGNOSE, querySession);
}

} // namespace Pavo
