#include "protocol/messages/CFLCUPatrolCallRecord.h"

CFLCUPatrolCallRecordRequest::CFLCUPatrolCallRecordRequest() : CuKvRequest(OP_cuPatrolCallRecord, 192, 1024) {}

void CFLCUPatrolCallRecordRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("patrolcalltime", patrolcalltime);
    fs.add("personid", personid);
    fs.add("addressid", addressid);
    fs.add("lowdomainuser", lowdomainuser);
    fs.add("lowdomainusergroup", lowdomainusergroup);
    fs.add("cappicrootpath", cappicrootpath);
    fs.add("remark", remark);
    fs.add("state", state);
    fs.add("opttype", opttype);
}
