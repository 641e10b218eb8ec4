#include "protocol/messages/CFLCUCameraOperation.h"

CFLCUCameraOperationRequest::CFLCUCameraOperationRequest() : CuKvRequest(OP_cuCameraOperation, 256, 128) {}

void CFLCUCameraOperationRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("operation", operation);
    fs.add("id", id);
    fs.add("cameraid", cameraid);
    fs.add("channelno", channelno);
    fs.add("type", type);
    fs.add("step", step);
    fs.add("extend", extend);
    fs.add("stop", stop);
    fs.add("sn", sn);
}

CFLCUCameraOperationResponse::CFLCUCameraOperationResponse() : CuHolderAnswer(OP_cuCameraOperation) {}
