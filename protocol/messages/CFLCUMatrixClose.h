#pragma once
// "cuCloseMatrix" (95): closes matrix outputs, one bit per output in "output".
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUMatrixCloseRequest : public CuKvRequest<CFLCUMatrixCloseRequest> {
public:
    CFLCUMatrixCloseRequest();
    void bind(CuFieldSet& fs);

    uint32_t clientid = 0;
    uint8_t output[32] = {0};
    char matrixId[32] = {0};
};

using CFLCUMatrixCloseResponse = CuEmptyResponseOf<OP_cuCloseMatrix>;
