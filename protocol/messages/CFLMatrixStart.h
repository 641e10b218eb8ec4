#pragma once
// "startMatrix" (92): starts a matrix task between servers; body and answer
// as "cuStartMatrix" (the task text last, in a heap body built apart).
#include "protocol/messages/CFLCUMatrixStart.h"

class CFLMatrixStartRequest : public CFLCUMatrixStartRequest {
public:
    CFLMatrixStartRequest() : CFLCUMatrixStartRequest(OP_startMatrix) {}
};

class CFLMatrixStartResponse : public CFLCUMatrixStartResponse {
public:
    CFLMatrixStartResponse() : CFLCUMatrixStartResponse(OP_startMatrix) {}
};
