#include "protocol/messages/CFLCUSit.h"

CFLCUSitRequest::CFLCUSitRequest() : CuKvRequest(OP_cuSit, 384, 512) {}

void CFLCUSitRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("pointX", pointX);
    fs.add("pointY", pointY);
    fs.add("pointZ", pointZ);
    fs.add("channelno", channelno);
    fs.add("devid", devid);
    fs.add("extend", extend);
    fs.add("stepX", stepX);
    fs.add("stepY", stepY);
    fs.add("cameraid", cameraid);
    fs.add("sn", sn);
}

CFLCUSitResponse::CFLCUSitResponse() : CuHolderAnswer(OP_cuSit) {}
