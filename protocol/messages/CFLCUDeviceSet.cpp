#include "protocol/messages/CFLCUDeviceSet.h"

CFLCUDeviceSetRequest::CFLCUDeviceSetRequest() : CuKvRequest(OP_cuDevSet, 192, 1024) {}

void CFLCUDeviceSetRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("channelno", channelno);
    fs.add("extend", extend);
    fs.add("stream", stream);
    fs.add("size", size);
    fs.add("quality", quality);
    fs.add("rate", rate);
    fs.add("cameraid", cameraid);
    fs.add("devid", devid);
}

CFLCUDeviceSetResponse::CFLCUDeviceSetResponse() : CuHolderAnswer(OP_cuDevSet, CuShortWait) {}
