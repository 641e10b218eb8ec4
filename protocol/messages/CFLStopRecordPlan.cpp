#include "protocol/messages/CFLStopRecordPlan.h"

CFLStopRecordPlanRequest::CFLStopRecordPlanRequest()
    : CuKvRequest(OP_recordPlanStop, 192, 128, CuExactKeys, CuTrailingSeparator)
{
}

void CFLStopRecordPlanRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}
