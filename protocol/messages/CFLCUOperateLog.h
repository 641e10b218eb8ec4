#pragma once
// "cuOperateLog" (333): an operation-log entry.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUOperateLogRequest : public CuKvRequest<CFLCUOperateLogRequest> {
public:
    CFLCUOperateLogRequest();
    void bind(CuFieldSet& fs);

    uint32_t userId = 0;
    uint32_t type = 0;
    uint32_t channelno = 0;
    char cameraid[64] = {0};
    char message[1024] = {0};
};

using CFLCUOperateLogResponse = CuEmptyResponseOf<OP_cuOperateLog>;
