#pragma once
// A separate-body request carrying a task text: the class's key=value pairs,
// then "&task=<text>" (matrix start and control). The derived class may add
// pairs after the task and reads the body its own way.
#include <cstddef>
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CuTaskRequest : public CuSeparateRequest {
public:
    void setTask(const char* text, uint32_t length);

    const char* getTask() const { return m_task.get(); }
    uint32_t getTaskLength() const { return m_taskLength; }
    const char* getBody() const { return m_body.get(); }
    uint32_t getBodyLength() const { return m_bodyLength; }

protected:
    explicit CuTaskRequest(uint32_t op) : CuSeparateRequest(op) {}

    // Starts the body with the pairs of fs and the task pair, room kept for
    // 1024 more bytes; -1 (body untouched) when a task length is set without
    // text or a value holds '&', '=', CR or LF.
    int startBody(const CuFieldSet& fs);

    uint32_t m_taskLength = 0;
    CuOwnedText m_task;
    CuOwnedText m_body;
    uint32_t m_bodyLength = 0;
};
