#include "protocol/messages/CFLModifyPathPlan.h"

CFLModifyPathPlanRequest::CFLModifyPathPlanRequest() : CuKvRequest(1006, 4224, 4224) {}

void CFLModifyPathPlanRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("address", address);
}

CFLModifyPathPlanResponse::CFLModifyPathPlanResponse() : CuEmptyAnswer(1006, true) {}
