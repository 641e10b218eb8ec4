#include "protocol/messages/CFLMatrixControl.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "protocol/messages/CuPairWalk.h"

CFLMatrixControlRequest::CFLMatrixControlRequest() : CuTaskRequest(OP_controlMatrix) {}

void CFLMatrixControlRequest::bindHead(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("matrixId", matrixId);
    fs.add("type", type);
    fs.add("tvIndex", tvIndex);
    fs.add("subTvIndex", subTvIndex);
    fs.add("splitNum", splitNum);
    fs.add("left", left);
    fs.add("top", top);
    fs.add("width", width);
    fs.add("height", height);
    fs.add("tvType", tvType);
}

void CFLMatrixControlRequest::bindTail(CuFieldSet& fs)
{
    fs.add("screenId", screenId);
    fs.add("tvWallDBId", tvWallDBId);
    fs.add("zoder", zoder);
}

int CFLMatrixControlRequest::buildBody()
{
    CuFieldSet head;
    bindHead(head);
    CuFieldSet tail;
    bindTail(tail);
    return writeBody(head, tail);
}

// Only the key is trimmed: a value, the task's included, is kept as it came.
int CFLMatrixControlRequest::parseBody(const char* text, uint32_t length)
{
    if (!text)
        return -1;
    CuFieldSet fs;
    bindHead(fs);
    bindTail(fs);
    m_task.reset(length ? length : 1);
    std::string pairs(text, strnlen(text, length));
    CuPairWalk::walk(&pairs[0], pairs.size(), INT_MAX, [&](const char* key, const char* value, size_t vlen) {
        if (strcmp(key, "task") == 0)
            m_task.appendBytes(value, std::min(vlen, size_t(length ? length - 1 : 0)));
        else if (const CuField* f = fs.find(key))
            CuFieldSet::assign(*f, value);
    });
    taskLength = (uint32_t)m_task.textLength();
    return 0;
}

CFLMatrixControlResponse::CFLMatrixControlResponse() : CuXmlResponse(OP_controlMatrix) {}

void CFLMatrixControlResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
}
