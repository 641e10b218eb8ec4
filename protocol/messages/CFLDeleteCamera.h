#pragma once
// "deleteCamera" (5): ends a camera session on a media server.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLDeleteCameraRequest : public CuKvRequest<CFLDeleteCameraRequest> {
public:
    CFLDeleteCameraRequest();
    void bind(CuFieldSet& fs);

    uint32_t cameraSessionId = 0;
};

using CFLDeleteCameraResponse = CuEmptyResponseOf<OP_deleteCamera, false>;
