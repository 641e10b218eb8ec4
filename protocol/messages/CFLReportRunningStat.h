#pragma once
// "funReportRunningStat" (126): a unit reports its running state; a large
// request whose "Params" hold "info".
#include <cstdint>

#include "protocol/CFLLargeMessageRequest.h"
#include "protocol/messages/CuMessage.h"

class CFLReportRunningStatRequest : public CFLLargeMessageRequest {
public:
    CFLReportRunningStatRequest();

    int32_t id = 0;
    int32_t type = 0;
    uint32_t time = 0;
    int32_t format = 0;

protected:
    int writeParams(XmlCursor& c) override;
    int readParams(XmlCursor& c) override;
};

using CFLReportRunningStatResponse = CuEmptyResponseOf<OP_funReportRunningStat>;
