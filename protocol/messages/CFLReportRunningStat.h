#pragma once
// "funReportRunningStat" (126): a unit reports its running state; a large
// request whose "Params" hold "info".
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuTimedDeviceRequest.h"

class CFLReportRunningStatRequest : public CuElementRequest {
public:
    CFLReportRunningStatRequest() : CuElementRequest(OP_funReportRunningStat, "info") {}

    int32_t id = 0;
    int32_t type = 0;
    uint32_t time = 0;
    int32_t format = 0;

protected:
    // Every element required.
    void bind(CuFieldSet& fs) override;
};

using CFLReportRunningStatResponse = CuEmptyResponseOf<OP_funReportRunningStat>;
