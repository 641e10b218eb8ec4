#pragma once
// "cuEnvReport" (132): an environment reading pushed by the peripheral-device server.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUEnvReportRequest : public CuKvRequest<CFLCUEnvReportRequest> {
public:
    CFLCUEnvReportRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint32_t devtype = 0;
    uint32_t subType = 0;
    uint32_t dataType = 0;
    uint32_t length = 0;
    int64_t time = 0;
    char message[1024] = {0};
};

using CFLCUEnvReportResponse = CuEmptyResponseOf<OP_cuEnvReport>;
