// Video-quality diagnosis requests of the central server client: report
// counts and pages of a department, the diagnosed channels of a department,
// and result counts and pages of one channel, each page read under the
// query session the server opened.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsCopyText.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/CmsCameraId.h"
#include "sdk/Module/CmsSendNew.h"
#include "protocol/messages/CFLCUVqdDiagnosis.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsService.h"
#include "sdk/Src/PavoRet.h"

namespace Pavo {

namespace {

template <class Req, class R>
int SendOrgRequest(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<Req, R>(
        m, msg, [](Req& req, const R& r) { qbx::DStr::strcpy_x(req.orgCode, sizeof req.orgCode, r.orgCode); });
}

template <class Req, class R>
int SendPageRequest(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<Req, R>(m, msg, [](Req& req, const R& r) {
        req.querySession = r.querySession;
        req.startIndex = r.startIndex;
        req.count = r.count;
    });
}

template <class Req, class R>
int SendStopRequest(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<Req, R>(m, msg, [](Req& req, const R& r) { req.querySession = r.querySession; });
}

// Count answers: count and session number into the record.
template <class Resp, class R>
int OnCountAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    R* record = RecordOf<R>(parked);
    Resp* count = dynamic_cast<Resp*>(answer);
    if (record && count) {
        record->count = count->count;
        record->querySession = count->querySession;
    }
    parked->Reply(0);
    return 0;
}

// List and page answers: the body read into Resp and each item added to the
// record; a body that cannot be read fails the request.
template <class Resp, class R, class Add>
int OnItemsAnswer(const char* body, int length, PavoMessage* parked, Add add)
{
    R* record = RecordOf<R>(parked);
    Resp list;
    if (!record || list.parseBody(body, length) != 0) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    for (const auto& i : list.items)
        add(*record, i);
    parked->Reply(0);
    return 0;
}

int OnReportPageAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    return OnItemsAnswer<CFLCUGetDiagReportDataResponse, GetDiagnoseDateMsg>(
        body, length, parked, [](GetDiagnoseDateMsg& r, const CuVqdReportItem& i) {
            r.reports.push_back({i.item, i.cameraId});
        });
}

// The record keeps, per channel, the camera id and the colour value.
int OnChannelListAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    return OnItemsAnswer<CFLCUGetVqdChnListResponse, QueryChnListDiagnoseDateMsg>(
        body, length, parked, [](QueryChnListDiagnoseDateMsg& r, const CuVqdChannelItem& i) {
            r.channels.push_back({i.cameraId, i.values.color});
        });
}

int HandleResultCount(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUGetChnDiagResultCountRequest, QueryChnDiagnoseCountMsg>(
        m, msg, [](CFLCUGetChnDiagResultCountRequest& req, const QueryChnDiagnoseCountMsg& r) {
            char channel[sizeof r.cameraId + 1] = {0};
            qbx::DStr::strcpy_x(channel, sizeof channel, r.cameraId);
            qbx::DStr::strcpy_x(req.cameraId, sizeof req.cameraId, CmsCameraIdOutOfOrg(channel).c_str());
            req.beginDate = uint32_t(r.beginDate);
            req.endDate = uint32_t(r.endDate);
        });
}

// An empty body fails the page; a body that is not a document adds nothing.
int OnResultPageAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    GetChnDiagnoseDateMsg* record = RecordOf<GetChnDiagnoseDateMsg>(parked);
    CFLCUGetChnDiagResultDataResponse page;
    int rc = page.parseBody(body, length);
    if (!record || rc == -1) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    using E = DiagnoseResultEntry;
    using V = CuVqdValues;
    CmsAppendEach(record->results, page.items, &E::loss, &V::loss, &E::highbright, &V::highbright, &E::lowbright,
                  &V::lowbright, &E::clarify, &V::clarify, &E::constract, &V::constract, &E::color, &V::color,
                  &E::diagTime, &V::diagTime);
    parked->Reply(0);
    return 0;
}

} // namespace

void RegisterCmsDiagnosisGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_QUERY_DIAGNOSE_COUNT, &SendOrgRequest<CFLCUGetDiagReportCountRequest, QueryDiagnoseCountMsg>);
    t.AddRequest(PAVO_CMD_GET_DIAGNOSE_DATE, &SendPageRequest<CFLCUGetDiagReportDataRequest, GetDiagnoseDateMsg>);
    t.AddRequest(PAVO_CMD_STOP_DIAGNOSE, &SendStopRequest<CFLCUStopGetDiagReportRequest, StopDiagnoseMsg>);
    t.AddRequest(PAVO_CMD_QUERY_CHN_LIST_DIAGNOSE_DATE,
                 &SendOrgRequest<CFLCUGetVqdChnListRequest, QueryChnListDiagnoseDateMsg>);
    t.AddRequest(PAVO_CMD_QUERY_CHN_DIAGNOSE_COUNT, &HandleResultCount);
    t.AddRequest(PAVO_CMD_GET_CHN_DIAGNOSE_DATE,
                 &SendPageRequest<CFLCUGetChnDiagResultDataRequest, GetChnDiagnoseDateMsg>);
    t.AddRequest(PAVO_CMD_STOP_CHN_DIAGNOSE, &SendStopRequest<CFLCUStopGetChnDiagResultRequest, StopChnDiagnoseMsg>);
    t.AddAnswer(OP_cuGetDiagReportCount, &OnCountAnswer<CFLCUGetDiagReportCountResponse, QueryDiagnoseCountMsg>);
    t.AddAnswer(OP_cuGetDiagReportData, &OnReportPageAnswer);
    t.AddAnswer(OP_cuGetVqdChnList, &OnChannelListAnswer);
    t.AddAnswer(OP_cuGetChnDiagResultCount,
                &OnCountAnswer<CFLCUGetChnDiagResultCountResponse, QueryChnDiagnoseCountMsg>);
    t.AddAnswer(OP_cuGetChnDiagResultData, &OnResultPageAnswer);
}

} // namespace Pavo
