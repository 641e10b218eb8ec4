#include "protocol/messages/CFLMatrixClose.h"

CFLMatrixCloseRequest::CFLMatrixCloseRequest() : CuKvRequest(OP_closeMatrix, 256, 256) {}

void CFLMatrixCloseRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.flags32("output", output);
    fs.add("matrixId", matrixId);
}
