#include "protocol/messages/CFLCUPatrolLinePlan.h"

CFLCUPatrolLinePlanRequest::CFLCUPatrolLinePlanRequest() : CuDataRequest(OP_cuPatrolLinePlan) {}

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

int CFLCUPatrolLinePlanRequest::buildBody()
{
    CuFieldSet fs;
    bind(fs);
    return writeTailBody(fs);
}

int CFLCUPatrolLinePlanRequest::parseBody(const char* text, uint32_t length)
{
    if (!text)
        return -1;
    CuFieldSet fs;
    bind(fs);
    readTailBody(text, length, 8, fs);
    return 0;
}

CFLCUPatrolLinePlanResponse::CFLCUPatrolLinePlanResponse() : CuNoBodyResponse(OP_cuPatrolLinePlan) {}
