#pragma once
// "cuSaveConfig" (1004): sets a device configuration text.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUSaveConfigRequest : public CuKvRequest<CFLCUSaveConfigRequest> {
public:
    CFLCUSaveConfigRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    char config[1024] = {0};
};

using CFLCUSaveConfigResponse = CuEmptyResponseOf<OP_cuSaveConfig>;
