#include "protocol/messages/CFLMatrixClose.h"

CFLMatrixCloseRequest::CFLMatrixCloseRequest() : CuKvRequest(96, 256, 256) {}

void CFLMatrixCloseRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.flags32("output", output);
    fs.add("matrixId", matrixId);
}

CFLMatrixCloseResponse::CFLMatrixCloseResponse() : CuEmptyAnswer(96, true) {}
