#pragma once
// "controlMatrix" (146): a server tells a video-device peer to change a TV
// wall's screens and windows. The separate body: the keyed pairs,
// "task=<text>&", then "screenId", "tvWallDBId" and "zoder".
#include <cstdint>

#include "protocol/messages/CuMatrixFields.h"
#include "protocol/messages/CuTaskRequest.h"

class CFLMatrixControlRequest : public CuTaskRequest, public CuMatrixFields {
public:
    CFLMatrixControlRequest();

    // 0 and the content length set to the body length; -1 when a task length
    // is set without text or a field holds '&'.
    int buildBody();
    // Exact-key reading of length bytes, keys trimmed, values kept untrimmed;
    // a task holding '&' is cut there. -1 for null.
    int parseBody(const char* text, uint32_t length);

private:
    void bindHead(CuFieldSet& fs);
    void bindTail(CuFieldSet& fs);
};

// "body" holding "session", required.
class CFLMatrixControlResponse : public CuXmlResponse<CFLMatrixControlResponse> {
public:
    CFLMatrixControlResponse();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
};
