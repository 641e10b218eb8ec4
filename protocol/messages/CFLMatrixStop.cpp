#include "protocol/messages/CFLMatrixStop.h"

CFLMatrixStopRequest::CFLMatrixStopRequest() : CuKvRequest(OP_stopMatrix, 256, 256) {}

void CFLMatrixStopRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("session", session);
    fs.add("matrixId", matrixId);
}
