#include "protocol/messages/CFLCUMatrixClose.h"

CFLCUMatrixCloseRequest::CFLCUMatrixCloseRequest() : CuKvRequest(OP_cuCloseMatrix, 128, 256) {}

void CFLCUMatrixCloseRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.flags32("output", output);
    fs.add("matrixId", matrixId);
}
