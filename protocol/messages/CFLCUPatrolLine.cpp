#include "protocol/messages/CFLCUPatrolLine.h"

CFLCUPatrolLineRequest::CFLCUPatrolLineRequest() : CuDataRequest(OP_cuPatrolLine) {}

void CFLCUPatrolLineRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("lineid", lineid);
    fs.add("linename", linename);
    fs.add("remark", remark);
    fs.add("opttype", opttype);
    fs.add("count", count);
}

int CFLCUPatrolLineRequest::buildBody()
{
    CuFieldSet fs;
    bind(fs);
    return writeTailBody(fs);
}

int CFLCUPatrolLineRequest::parseBody(const char* text, uint32_t length)
{
    if (!text)
        return -1;
    CuFieldSet fs;
    bind(fs);
    readTailBody(text, length, 7, fs);
    return 0;
}

CFLCUPatrolLineResponse::CFLCUPatrolLineResponse() : CuNoBodyResponse(OP_cuPatrolLine) {}
