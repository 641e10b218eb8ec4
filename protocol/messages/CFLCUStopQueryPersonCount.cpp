#include "protocol/messages/CFLCUStopQueryPersonCount.h"

CFLCUStopQueryPersonCountRequest::CFLCUStopQueryPersonCountRequest() : CuKvRequest(331, 128, 128) {}

void CFLCUStopQueryPersonCountRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("querySession", querySession);
}

CFLCUStopQueryPersonCountResponse::CFLCUStopQueryPersonCountResponse() : CuEmptyAnswer(331, true) {}
