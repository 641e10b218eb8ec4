#include "protocol/messages/CFLStopRecordPlan.h"

CFLStopRecordPlanRequest::CFLStopRecordPlanRequest() : CuKvRequest(117, 192, 128, CuExactKeys, CuTrailingSeparator) {}

void CFLStopRecordPlanRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLStopRecordPlanResponse::CFLStopRecordPlanResponse() : CuEmptyAnswer(117, true) {}
