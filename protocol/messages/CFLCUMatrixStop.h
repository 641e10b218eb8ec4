#pragma once
// "cuStopMatrix" (89): stops a matrix task. Its answer class also answers "cuCloseMatrix".
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUMatrixStopRequest : public CuKvRequest<CFLCUMatrixStopRequest> {
public:
    CFLCUMatrixStopRequest();
    void bind(CuFieldSet& fs);

    uint32_t clientid = 0;
    uint32_t session = 0;
    char matrixId[32] = {0};
};

using CFLCUMatrixStopResponse = CuEmptyResponseOf<OP_cuStopMatrix>;
