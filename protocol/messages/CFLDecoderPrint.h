#pragma once
// "funDecoderPrint" (150): a decoder's print command with its time.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLDecoderPrintRequest : public CuKvRequest<CFLDecoderPrintRequest> {
public:
    CFLDecoderPrintRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint32_t time = 0;
};

using CFLDecoderPrintResponse = CuEmptyResponseOf<OP_funDecoderPrint>;
