#pragma once
// "closeMatrix" (96): closes outputs of a matrix; "output" carries the 32
// output flags as one number, bit i for output i.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLMatrixCloseRequest : public CuKvRequest<CFLMatrixCloseRequest> {
public:
    CFLMatrixCloseRequest();
    void bind(CuFieldSet& fs);

    uint32_t clientid = 0;
    char matrixId[64] = {0};
    uint8_t output[32] = {0};
};

using CFLMatrixCloseResponse = CuEmptyResponseOf<OP_closeMatrix>;
