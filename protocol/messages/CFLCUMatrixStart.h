#pragma once
// "cuStartMatrix" (90): starts a matrix task. The separate body
// "clientid=..&matrixId=..&output=..&task=<text>" is built and read by the
// class; the task text is the last pair and may hold '&'.
#include <cstddef>
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuTaskRequest.h"

class CFLCUMatrixStartRequest : public CuTaskRequest {
public:
    CFLCUMatrixStartRequest();

    // 0; -1 when a task length is set without text or a field holds '&'
    // (the previous body stays).
    int buildBody();
    // Reads at most four pairs, the fourth taking the rest; -1 for null.
    int parseBody(const char* text, uint32_t length);

    uint32_t clientid = 0;
    char matrixId[32] = {0};
    uint8_t output[32] = {0};

protected:
    // The same body under another operation ("startMatrix" between servers).
    explicit CFLCUMatrixStartRequest(uint32_t op) : CuTaskRequest(op) {}

private:
    void bind(CuFieldSet& fs);
};

// "body" holding "session", required.
class CFLCUMatrixStartResponse : public CuXmlResponse<CFLCUMatrixStartResponse> {
public:
    CFLCUMatrixStartResponse();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;

protected:
    explicit CFLCUMatrixStartResponse(uint32_t op) : CuXmlResponse(op) {}
};
