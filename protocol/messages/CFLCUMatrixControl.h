#pragma once
// "cuControlMatrix" (147): controls the screens and windows of a TV wall. The
// separate body (the keyed pairs, "task=<text>&", then "zoder") is built and
// read by the class; the session sends it with SendPduWithData.
#include <cstddef>
#include <cstdint>

#include "protocol/messages/CuMatrixFields.h"
#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuTaskRequest.h"

class CFLCUMatrixControlRequest : public CuTaskRequest, public CuMatrixFields {
public:
    CFLCUMatrixControlRequest();

    // 0 and the content length set to the body length; -1 when a task length
    // is set without text or a field holds '&'.
    int buildBody();
    // Exact-key reading of the whole text; a task holding '&' is cut there. -1 for null.
    int parseBody(const char* text, uint32_t length);

    uint32_t tvWallVersion = 0;

private:
    void bind(CuFieldSet& fs);
};

// "body" holding "session", required.
class CFLCUMatrixControlResponse : public CuXmlResponse<CFLCUMatrixControlResponse> {
public:
    CFLCUMatrixControlResponse();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
};
