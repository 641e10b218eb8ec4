#include "protocol/messages/CFLCUPatrolLine.h"

CFLCUPatrolLineRequest::CFLCUPatrolLineRequest() : CuTailDataRequest(OP_cuPatrolLine) {}

void CFLCUPatrolLineRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("lineid", lineid);
    fs.add("linename", linename);
    fs.add("remark", remark);
    fs.add("opttype", opttype);
    fs.add("count", count);
}
