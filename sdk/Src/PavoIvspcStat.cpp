#include "sdk/Src/PavoIvspcStat.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoRecords.h"

namespace Pavo {

int PavoIvspcStat::ReportPeopleCount(const char* beginTime, const char* endTime, const char* depCode, const char* memo,
                                     int countIn, int countOut)
{
    QBX_INFO("sdk", "report people count begin");
    if (!beginTime || !endTime || !depCode || !memo || GateClosed())
        return -1;
    PavoFuncRequest req = Request<ReportPeopleCountMsg>();
    ReportPeopleCountMsg* r = req.Get<ReportPeopleCountMsg>();
    if (!r)
        return -1;
    CopyText(r->beginTime, beginTime);
    CopyText(r->endTime, endTime);
    CopyText(r->depCode, depCode);
    CopyText(r->memo, memo);
    r->countIn = countIn;
    r->countOut = countOut;
    return req.Post(PAVO_MDL_CMS);
}

int PavoIvspcStat::GetPeopleCount(const char* beginTime, const char* endTime)
{
    QBX_INFO("sdk", "Get people count begin");
    if (!beginTime || !endTime || GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetPeopleCountMsg>();
    GetPeopleCountMsg* r = req.Get<GetPeopleCountMsg>();
    if (!r)
        return -1;
    CopyText(r->beginTime, beginTime);
    CopyText(r->endTime, endTime);
    return req.Post(PAVO_MDL_CMS);
}

} // namespace Pavo
