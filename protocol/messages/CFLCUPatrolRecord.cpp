#include "protocol/messages/CFLCUPatrolRecord.h"

CFLCUPatrolRecordRequest::CFLCUPatrolRecordRequest() : CuTailDataRequest(OP_cuPatrolRecord) {}

void CFLCUPatrolRecordRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("lineplanid", lineplanid);
    fs.add("patrolpersonid", patrolpersonid);
    fs.add("patrolbegintime", patrolbegintime);
    fs.add("patrolendtime", patrolendtime);
    fs.add("patrolstickid", patrolstickid);
    fs.add("remark", remark);
    fs.add("state", state);
    fs.add("opttype", opttype);
    fs.add("count", count);
}
