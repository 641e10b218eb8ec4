#include "protocol/messages/CFLCUBatchGetStatus.h"

CFLCUBatchGetStatusRequest::CFLCUBatchGetStatusRequest() : CuSeparateRequest(OP_batchGetStatus), CuCountedData(Copying)
{
}

int CFLCUBatchGetStatusRequest::encode()
{
    setContentTypeCode(HTTP_CT_OCTET_STREAM);
    return encodeRequest();
}

CFLCUBatchGetStatusResponse::CFLCUBatchGetStatusResponse()
    : CuSeparateResponse(OP_batchGetStatus), CuCountedData(Copying)
{
}
