#include "protocol/messages/CFLCUMatrixControl.h"

#include <string>

CFLCUMatrixControlRequest::CFLCUMatrixControlRequest() : CuTaskRequest(147) {}

void CFLCUMatrixControlRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("matrixId", matrixId);
    fs.add("type", type);
    fs.add("tvIndex", tvIndex);
    fs.add("screenId", screenId);
    fs.add("subTvIndex", subTvIndex);
    fs.add("splitNum", splitNum);
    fs.add("tvWallDBId", tvWallDBId);
    fs.add("left", left);
    fs.add("top", top);
    fs.add("width", width);
    fs.add("height", height);
    fs.add("tvType", tvType);
    fs.add("tvWallVersion", tvWallVersion);
}

int CFLCUMatrixControlRequest::buildBody()
{
    CuFieldSet fs;
    bind(fs);
    if (startBody(fs) < 0)
        return -1;
    CuFieldSet last;
    last.add("zoder", zoder);
    char zoderPair[1024];
    CuKvCodec::write(last, 1024, zoderPair, sizeof zoderPair);
    m_body.append("&");
    m_body.append(zoderPair);
    m_bodyLength = (uint32_t)m_body.textLength();
    setContentLength((int)m_bodyLength);
    return 0;
}

int CFLCUMatrixControlRequest::parseBody(const char* text, uint32_t length)
{
    if (!text)
        return -1;
    std::string task;
    CuFieldSet fs;
    bind(fs);
    fs.add("task", task);
    fs.add("zoder", zoder);
    CuKvCodec::read(text, length, length ? length : 1, fs);
    m_task.reset(length ? length : 1);
    m_task.appendBytes(task.data(), task.size());
    m_taskLength = (uint32_t)m_task.textLength();
    return 0;
}

CFLCUMatrixControlResponse::CFLCUMatrixControlResponse() : CuXmlResponse(147) {}

void CFLCUMatrixControlResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
}
