#include "protocol/messages/CFLCUStopCarInfo.h"

CFLCUStopCarInfoRequest::CFLCUStopCarInfoRequest() : CuKvRequest(OP_cuStopCarInfo, 128, 128) {}

void CFLCUStopCarInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("session", session);
    bindUseless(fs);
}
