#include "protocol/messages/CFLCUStopFindFace.h"

CFLCUStopFindFaceRequest::CFLCUStopFindFaceRequest() : CuKvRequest(OP_CU_StopFindFace, 256, 256) {}

void CFLCUStopFindFaceRequest::bind(CuFieldSet& fs)
{
    fs.add("_devId", _devId);
    fs.add("_querySequence", _querySequence);
}
