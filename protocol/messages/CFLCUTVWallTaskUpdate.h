#pragma once
// "updatetvwalltask" (376): new name and description of a TV-wall task.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUTVWallTaskUpdateRequest : public CuKvRequest<CFLCUTVWallTaskUpdateRequest> {
public:
    CFLCUTVWallTaskUpdateRequest();
    void bind(CuFieldSet& fs);

    uint32_t taskId = 0;
    uint32_t tvwallId = 0;
    char name[256] = {0};
    char desc[512] = {0};
};

using CFLCUTVWallTaskUpdateResponse = CuEmptyResponseOf<OP_updatetvwalltask>;
