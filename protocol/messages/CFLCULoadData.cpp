#include "protocol/messages/CFLCULoadData.h"

CFLCULoadDataRequest::CFLCULoadDataRequest() : CuKvRequest(87, 384, 512) {}

void CFLCULoadDataRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("filename", filename);
}

CFLCULoadDataResponse::CFLCULoadDataResponse() : CuSeparateResponse(87) {}
