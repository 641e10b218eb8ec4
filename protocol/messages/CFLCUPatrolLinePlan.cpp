#include "protocol/messages/CFLCUPatrolLinePlan.h"

CFLCUPatrolLinePlanRequest::CFLCUPatrolLinePlanRequest() : CuTailDataRequest(OP_cuPatrolLinePlan) {}

void CFLCUPatrolLinePlanRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("lineplanid", lineplanid);
    fs.add("lineplanname", lineplanname);
    fs.add("lineid", lineid);
    fs.add("remark", remark);
    fs.add("opttype", opttype);
    fs.add("count", count);
}
