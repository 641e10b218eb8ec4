#include "protocol/messages/CFLCUMatrixStop.h"

CFLCUMatrixStopRequest::CFLCUMatrixStopRequest() : CuKvRequest(89, 128, 256) {}

void CFLCUMatrixStopRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("session", session);
    fs.add("matrixId", matrixId);
}

CFLCUMatrixStopResponse::CFLCUMatrixStopResponse() : CuEmptyAnswer(89, true) {}
