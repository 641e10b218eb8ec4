#include "protocol/messages/CFLCUPatrolStick.h"

CFLCUPatrolStickRequest::CFLCUPatrolStickRequest() : CuKvRequest(OP_cuPatrolStick, 192, 1024) {}

void CFLCUPatrolStickRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("stickid", stickid);
    fs.add("stickattribute", stickattribute);
    fs.add("remark", remark);
    fs.add("sticktype", sticktype);
    fs.add("opttype", opttype);
}
