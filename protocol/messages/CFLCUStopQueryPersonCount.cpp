#include "protocol/messages/CFLCUStopQueryPersonCount.h"

CFLCUStopQueryPersonCountRequest::CFLCUStopQueryPersonCountRequest() : CuKvRequest(OP_cuStopQPersonCount, 128, 128) {}

void CFLCUStopQueryPersonCountRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("querySession", querySession);
}
