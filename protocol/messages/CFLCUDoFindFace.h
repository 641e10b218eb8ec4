#pragma once
// "CU_DoFindFace": fetches a page of a face query.
#include <cstdint>

#include "protocol/messages/CuDataAnswer.h"
#include "protocol/messages/CuMessage.h"

class CFLCUDoFindFaceRequest : public CuKvRequest<CFLCUDoFindFaceRequest> {
public:
    CFLCUDoFindFaceRequest();
    void bind(CuFieldSet& fs);

    char _devId[64] = {0};
    uint32_t _querySequence = 0;
    uint32_t _beginNum = 0;
    uint32_t _needCount = 0;
};

// The page of face records as a data block (CuDataAnswer: keys of this system's choice).
class CFLCUDoFindFaceResponse : public CuDataAnswer {
public:
    CFLCUDoFindFaceResponse() : CuDataAnswer(OP_CU_DoFindFace) {}
};
