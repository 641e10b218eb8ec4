#pragma once
// "cuStopQueryDiagInfo" (328): ends a paged video-diagnosis query.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUStopQueryDiagnosisInfoRequest : public CuKvRequest<CFLCUStopQueryDiagnosisInfoRequest> {
public:
    CFLCUStopQueryDiagnosisInfoRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
};

using CFLCUStopQueryDiagnosisInfoResponse = CuEmptyResponseOf<OP_cuStopQueryDiagInfo>;
