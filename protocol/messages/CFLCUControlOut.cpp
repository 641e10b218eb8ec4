#include "protocol/messages/CFLCUControlOut.h"

CFLCUControlOutRequest::CFLCUControlOutRequest() : CuKvRequest(115, 128, 128) {}

void CFLCUControlOutRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelno", channelno);
    fs.add("clientid", clientid);
    fs.add("command", command);
    fs.add("type", type);
}

CFLCUControlOutResponse::CFLCUControlOutResponse() : CuXmlResponse(115) {}

void CFLCUControlOutResponse::bind(CuFieldSet& fs)
{
    fs.add("clientname", clientname);
    fs.add("level", level);
    bindUseless(fs, CuRequired);
}
