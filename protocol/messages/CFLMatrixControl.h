#pragma once
// "controlMatrix" (146): a server tells a video-device peer to change a TV
// wall's screens and windows. The separate body: the keyed pairs,
// "task=<text>&", then "screenId", "tvWallDBId" and "zoder".
#include <cstdint>

#include "protocol/messages/CuTaskRequest.h"

class CFLMatrixControlRequest : public CuTaskRequest {
public:
    CFLMatrixControlRequest();

    // 0 and the content length set to the body length; -1 when a task length
    // is set without text or a field holds '&', '=', CR or LF.
    int buildBody();
    // Exact-key reading of length bytes; a task holding '&' is cut there. -1 for null.
    int parseBody(const char* text, uint32_t length);

    uint32_t clientid = 0;
    char matrixId[64] = {0};
    uint32_t type = 0;
    uint32_t tvIndex = 0;
    uint32_t screenId = 0;
    uint32_t subTvIndex = 0;
    uint32_t splitNum = 0;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    uint32_t tvType = 0;
    uint32_t tvWallDBId = 0;
    uint32_t zoder = 0;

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
