#include "protocol/messages/CFLCUControlOut.h"

CFLCUControlOutRequest::CFLCUControlOutRequest() : CuKvRequest(OP_cuControlOut, 128, 128) {}

void CFLCUControlOutRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelno", channelno);
    fs.add("clientid", clientid);
    fs.add("command", command);
    fs.add("type", type);
}

CFLCUControlOutResponse::CFLCUControlOutResponse() : CuXmlResponse(OP_cuControlOut) {}

void CFLCUControlOutResponse::bind(CuFieldSet& fs)
{
    fs.add("clientname", clientname);
    fs.add("level", level);
    bindUseless(fs, CuRequired);
}
