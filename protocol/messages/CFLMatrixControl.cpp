#include "protocol/messages/CFLMatrixControl.h"

#include <string>

CFLMatrixControlRequest::CFLMatrixControlRequest() : CuTaskRequest(146) {}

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
    if (startBody(head) < 0)
        return -1;
    CuFieldSet tail;
    bindTail(tail);
    char pairs[1024];
    if (CuKvCodec::write(tail, 1024, pairs, sizeof pairs) < 0)
        return -1;
    m_body.append("&");
    m_body.append(pairs);
    m_bodyLength = (uint32_t)m_body.textLength();
    setContentLength((int)m_bodyLength);
    return 0;
}

int CFLMatrixControlRequest::parseBody(const char* text, uint32_t length)
{
    if (!text)
        return -1;
    std::string task;
    CuFieldSet fs;
    bindHead(fs);
    bindTail(fs);
    fs.add("task", task);
    CuKvCodec::read(text, length, length ? length : 1, fs);
    m_task.reset(length ? length : 1);
    m_task.appendBytes(task.data(), task.size());
    m_taskLength = (uint32_t)m_task.textLength();
    return 0;
}

CFLMatrixControlResponse::CFLMatrixControlResponse() : CuXmlResponse(146) {}

void CFLMatrixControlResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
}
