#include "protocol/messages/CFLCUStopCarInfo.h"

CFLCUStopCarInfoRequest::CFLCUStopCarInfoRequest() : CuKvRequest(201, 128, 128) {}

void CFLCUStopCarInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("session", session);
    bindUseless(fs);
}

CFLCUStopCarInfoResponse::CFLCUStopCarInfoResponse() : CuEmptyAnswer(201, true) {}
