#include "protocol/messages/CuTaskRequest.h"

#include <string>

#include "protocol/messages/CuTailPairs.h"

void CuTaskRequest::setTask(const char* text, uint32_t length)
{
    m_task.set(text, length);
    taskLength = m_task.held() ? length : 0;
}

int CuTaskRequest::startBody(const CuFieldSet& fs)
{
    if (CuTailPairs::start(m_body, fs, taskLength, m_task) < 0)
        return -1;
    m_body.append("&");
    m_body.append("task");
    m_body.append("=");
    m_body.append(m_task.held() ? m_task.get() : "");
    m_bodyLength = (uint32_t)m_body.textLength();
    return 0;
}

int CuTaskRequest::writeBody(const CuFieldSet& head, const CuFieldSet& tail)
{
    char pairs[1024];
    if (CuKvCodec::write(tail, 1024, pairs, sizeof pairs) < 0)
        return -1;
    if (startBody(head) < 0)
        return -1;
    m_body.append("&");
    m_body.append(pairs);
    m_bodyLength = (uint32_t)m_body.textLength();
    setContentLength((int)m_bodyLength);
    return 0;
}

int CuTaskRequest::readBody(const char* text, uint32_t length, CuFieldSet& fs)
{
    if (!text)
        return -1;
    std::string task;
    fs.add("task", task);
    CuKvCodec::read(text, length, length ? length : 1, fs);
    m_task.reset(length ? length : 1);
    m_task.appendBytes(task.data(), task.size());
    taskLength = (uint32_t)m_task.textLength();
    return 0;
}
