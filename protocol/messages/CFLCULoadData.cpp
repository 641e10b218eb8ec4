#include "protocol/messages/CFLCULoadData.h"

CFLCULoadDataRequest::CFLCULoadDataRequest() : CuKvRequest(OP_cuLoadData, 384, 512) {}

void CFLCULoadDataRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("filename", filename);
}

CFLCULoadDataResponse::CFLCULoadDataResponse() : CuSeparateResponse(OP_cuLoadData) {}
