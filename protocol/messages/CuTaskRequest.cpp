#include "protocol/messages/CuTaskRequest.h"

void CuTaskRequest::setTask(const char* text, uint32_t length)
{
    m_task.set(text, length);
    m_taskLength = m_task.held() ? length : 0;
}

int CuTaskRequest::startBody(const CuFieldSet& fs)
{
    if (m_taskLength != 0 && !m_task.held())
        return -1;
    char pairs[1024];
    if (CuKvCodec::write(fs, 1024, pairs, sizeof pairs) < 0)
        return -1;
    m_body.reset((size_t)m_taskLength + 1024);
    m_body.append(pairs);
    m_body.append("&");
    m_body.append("task");
    m_body.append("=");
    m_body.append(m_task.held() ? m_task.get() : "");
    m_bodyLength = (uint32_t)m_body.textLength();
    return 0;
}
