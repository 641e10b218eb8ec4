#include "protocol/messages/CFLCUMatrixStart.h"

#include <cstring>
#include <string>

#include "protocol/messages/CuPairWalk.h"

CFLCUMatrixStartRequest::CFLCUMatrixStartRequest() : CuTaskRequest(OP_cuStartMatrix) {}

void CFLCUMatrixStartRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("matrixId", matrixId);
    fs.flags32("output", output);
}

int CFLCUMatrixStartRequest::buildBody()
{
    CuFieldSet fs;
    bind(fs);
    return startBody(fs);
}

int CFLCUMatrixStartRequest::parseBody(const char* text, uint32_t length)
{
    if (!text)
        return -1;
    m_task.reset(length ? length : 1);
    CuFieldSet fs;
    bind(fs);
    std::string pairs(text, strnlen(text, length));
    CuPairWalk::walk(&pairs[0], pairs.size(), 4, [&](const char* key, const char* value, size_t) {
        if (strcmp(key, "task") == 0)
            m_task.appendBytes(value, strnlen(value, length ? length - 1 : 0));
        else if (const CuField* f = fs.find(key))
            CuFieldSet::assign(*f, value);
    });
    taskLength = (uint32_t)m_task.textLength();
    return 0;
}

CFLCUMatrixStartResponse::CFLCUMatrixStartResponse() : CuXmlResponse(OP_cuStartMatrix) {}

void CFLCUMatrixStartResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
}
