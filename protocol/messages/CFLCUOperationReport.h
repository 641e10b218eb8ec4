#pragma once
// "cuOperationReport" (1026): an operator's action for the operation log.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUOperationReportRequest : public CuKvRequest<CFLCUOperationReportRequest> {
public:
    CFLCUOperationReportRequest();
    void bind(CuFieldSet& fs);

    uint32_t userId = 0;
    char username[64] = {0};
    char ip[64] = {0};
    uint32_t logintime = 0;
    uint32_t optime = 0;
    uint32_t optype = 0;
    uint32_t opvalue = 0;
    char message[1024] = {0};
};

using CFLCUOperationReportResponse = CuEmptyResponseOf<OP_cuOperationReport>;
