#include "protocol/messages/CFLCUPatrolRecord.h"

CFLCUPatrolRecordRequest::CFLCUPatrolRecordRequest() : CuDataRequest(OP_cuPatrolRecord) {}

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

int CFLCUPatrolRecordRequest::buildBody()
{
    CuFieldSet fs;
    bind(fs);
    return writeTailBody(fs);
}

int CFLCUPatrolRecordRequest::parseBody(const char* text, uint32_t length)
{
    if (!text)
        return -1;
    CuFieldSet fs;
    bind(fs);
    readTailBody(text, length, 11, fs);
    return 0;
}

CFLCUPatrolRecordResponse::CFLCUPatrolRecordResponse() : CuNoBodyResponse(OP_cuPatrolRecord) {}
