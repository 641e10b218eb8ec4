#pragma once
// "cuStartMatrix" (90): starts a matrix task. The separate body
// "clientid=..&matrixId=..&output=..&task=<text>" is built and read by the
// class; the task text is the last pair and may hold '&'.
#include <cstddef>
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CFLCUMatrixStartRequest : public CuSeparateRequest {
public:
    CFLCUMatrixStartRequest();

    void setTask(const char* text, uint32_t length);
    // 0; -1 when a task length is set without text or a field holds '&', '=',
    // CR or LF (the previous body stays).
    int buildBody();
    // Reads at most four pairs, the fourth taking the rest; -1 for null.
    int parseBody(const char* text, uint32_t length);

    const char* getTask() const { return m_task.get(); }
    uint32_t getTaskLength() const { return m_taskLength; }
    const char* getBody() const { return m_body.get(); }
    uint32_t getBodyLength() const { return m_bodyLength; }

    uint32_t clientid = 0;
    char matrixId[32] = {0};
    uint8_t output[32] = {0};

private:
    void bind(CuFieldSet& fs);

    uint32_t m_taskLength = 0;
    CuOwnedText m_task;
    CuOwnedText m_body;
    uint32_t m_bodyLength = 0;
};

// "body" holding "session", required.
class CFLCUMatrixStartResponse : public CuXmlResponse<CFLCUMatrixStartResponse> {
public:
    CFLCUMatrixStartResponse();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
};
