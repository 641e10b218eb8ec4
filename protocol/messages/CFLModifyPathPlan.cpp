#include "protocol/messages/CFLModifyPathPlan.h"

CFLModifyPathPlanRequest::CFLModifyPathPlanRequest() : CuKvRequest(OP_funModifyPathPlan, 4224, 4224) {}

void CFLModifyPathPlanRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("address", address);
}
