#include "protocol/messages/CFLCUMatrixStop.h"

CFLCUMatrixStopRequest::CFLCUMatrixStopRequest() : CuKvRequest(OP_cuStopMatrix, 128, 256) {}

void CFLCUMatrixStopRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("session", session);
    fs.add("matrixId", matrixId);
}
