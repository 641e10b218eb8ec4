#pragma once
// "TaskStartSnap" (103): starts timed snapshots of a camera.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLStartSnapTaskRequest : public CuKvRequest<CFLStartSnapTaskRequest> {
public:
    CFLStartSnapTaskRequest();
    void bind(CuFieldSet& fs);

    char cameraid[64] = {0};
    char snapStorePath[256] = {0};
    uint32_t reserved = 0;
    uint32_t begintime = 0;
    uint32_t endtime = 0;
    uint32_t interval = 0;
    uint32_t snapPixel = 0;
};

using CFLStartSnapTaskResponse = CuEmptyResponseOf<OP_TaskStartSnap>;
