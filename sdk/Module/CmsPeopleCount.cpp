// People-count requests of the central server client: counts of a time span
// reported and queried.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsSendNew.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/messages/CFLCUPeopleCount.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsService.h"
#include "sdk/Src/PavoRet.h"

namespace Pavo {

namespace {

int HandleReport(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUReportPeopleCountRequest, ReportPeopleCountMsg>(m, msg, [](auto& req, const auto& record) {
        qbx::DStr::strcpy_x(req._begin_time, sizeof req._begin_time, record.beginTime);
        qbx::DStr::strcpy_x(req._end_time, sizeof req._end_time, record.endTime);
        req._count_in_ship = record.countIn;
        req._count_out_ship = record.countOut;
        qbx::DStr::strcpy_x(req._memo, sizeof req._memo, record.memo);
        qbx::DStr::strcpy_x(req._department_code, sizeof req._department_code, record.depCode);
    });
}

int HandleQuery(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUGetPeopleCountRequest, GetPeopleCountMsg>(m, msg, [](auto& req, const auto& record) {
        qbx::DStr::strcpy_x(req._begin_time, sizeof req._begin_time, record.beginTime);
        qbx::DStr::strcpy_x(req._end_time, sizeof req._end_time, record.endTime);
    });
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
    t.AddRequest(PAVO_CMD_REPORT_PEOPLE_COUNT, &HandleReport);
    t.AddRequest(PAVO_CMD_GET_PEOPLE_COUNT, &HandleQuery);
    t.AddAnswer(OP_cuGetPeopleCount, &OnQueryAnswer);
}

} // namespace Pavo
