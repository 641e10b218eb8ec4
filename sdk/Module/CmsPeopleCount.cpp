// People-count requests of the central server client: counts of a time span
// reported and queried.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/messages/CFLCUPeopleCount.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsService.h"
#include "sdk/Src/PavoRet.h"
#include <new>

namespace Pavo {

namespace {

int HandleReport(CMSClientMdl& m, PavoMessage* msg)
{
    ReportPeopleCountMsg* record = RecordOf<ReportPeopleCountMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUReportPeopleCountRequest* req = new (std::nothrow) CFLCUReportPeopleCountRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    qbx::DStr::strcpy_x(req->_begin_time, sizeof req->_begin_time, record->beginTime);
    qbx::DStr::strcpy_x(req->_end_time, sizeof req->_end_time, record->endTime);
    req->_count_in_ship = record->countIn;
    req->_count_out_ship = record->countOut;
    qbx::DStr::strcpy_x(req->_memo, sizeof req->_memo, record->memo);
    qbx::DStr::strcpy_x(req->_department_code, sizeof req->_department_code, record->depCode);
    return m.SendRequest(req, msg, m.NewSequence());
}

int HandleQuery(CMSClientMdl& m, PavoMessage* msg)
{
    GetPeopleCountMsg* record = RecordOf<GetPeopleCountMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUGetPeopleCountRequest* req = new (std::nothrow) CFLCUGetPeopleCountRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    qbx::DStr::strcpy_x(req->_begin_time, sizeof req->_begin_time, record->beginTime);
    qbx::DStr::strcpy_x(req->_end_time, sizeof req->_end_time, record->endTime);
    return m.SendRequest(req, msg, m.NewSequence());
}

// A body that is not a document gives an empty list.
int OnQueryAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    GetPeopleCountMsg* record = RecordOf<GetPeopleCountMsg>(parked);
    CFLCUGetPeopleCountResponse list;
    list.parseBody(body, length);
    if (record) {
        record->entries.clear();
        for (const CuPeopleCountItem& i : list.items)
            record->entries.push_back({i.beginTime, i.endTime, i.countIn, i.countOut, i.memo, i.departmentCode});
        record->entryCount = int32_t(record->entries.size());
    }
    parked->Reply(0);
    return 0;
}

} // namespace

void RegisterCmsPeopleCountGroup(CmsHandlerTable& t)
{
    t.AddRequest(1902, &HandleReport);
    t.AddRequest(1903, &HandleQuery);
    t.AddAnswer(2205, &OnQueryAnswer);
}

} // namespace Pavo
