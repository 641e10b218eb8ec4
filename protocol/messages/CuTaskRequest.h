#pragma once
// A separate-body request carrying a task text: the class's key=value pairs,
// then "&task=<text>" (matrix start and control), and for matrix control more
// pairs after the task.
#include <cstddef>
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CuTaskRequest : public CuSeparateRequest {
public:
    void setTask(const char* text, uint32_t length);

    const char* getTask() const { return m_task.get(); }
    uint32_t getTaskLength() const { return taskLength; }
    const char* getBody() const { return m_body.get(); }
    uint32_t getBodyLength() const { return m_bodyLength; }

protected:
    explicit CuTaskRequest(uint32_t op) : CuSeparateRequest(op) {}

    // Starts the body with the pairs of fs and the task pair, room kept for
    // 1024 more bytes; -1 (body untouched) when a task length is set without
    // text or a value holds '&'.
    int startBody(const CuFieldSet& fs);
    // The whole body: startBody(head), then "&" and the pairs of tail, the
    // content length set to the body length; -1 (body untouched) as startBody.
    int writeBody(const CuFieldSet& head, const CuFieldSet& tail);
    // Exact-key reading of length bytes into fs and the task (a task holding
    // '&' is cut there); -1 for null.
    int readBody(const char* text, uint32_t length, CuFieldSet& fs);

    uint32_t taskLength = 0;
    CuOwnedText m_task;
    CuOwnedText m_body;
    uint32_t m_bodyLength = 0;
};
