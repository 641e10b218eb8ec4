#pragma once
// "stopMatrix" (91): ends a matrix session of a client.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLMatrixStopRequest : public CuKvRequest<CFLMatrixStopRequest> {
public:
    CFLMatrixStopRequest();
    void bind(CuFieldSet& fs);

    uint32_t clientid = 0;
    char matrixId[64] = {0};
    uint32_t session = 0;
};

using CFLMatrixStopResponse = CuEmptyResponseOf<OP_stopMatrix>;
