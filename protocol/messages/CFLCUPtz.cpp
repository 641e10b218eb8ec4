#include "protocol/messages/CFLCUPtz.h"

CFLCUPtzRequest::CFLCUPtzRequest() : CuKvRequest(OP_cuPtz, 128, 128) {}

void CFLCUPtzRequest::bind(CuFieldSet& fs)
{
    fs.add("direct", direct);
    fs.add("stepX", stepX);
    fs.add("stepY", stepY);
    fs.add("clientid", clientid);
    fs.add("channelno", channelno);
    fs.add("id", id);
    fs.add("extend", extend);
    fs.add("stop", stop);
    fs.add("sn", sn);
}

CFLCUPtzResponse::CFLCUPtzResponse() : CuHolderAnswer(OP_cuPtz) {}
