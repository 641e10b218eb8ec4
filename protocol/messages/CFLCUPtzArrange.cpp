#include "protocol/messages/CFLCUPtzArrange.h"

CFLCUPtzArrangeRequest::CFLCUPtzArrangeRequest() : CuKvRequest(OP_cuPtzArrange, 128, 128) {}

void CFLCUPtzArrangeRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("channelno", channelno);
    fs.add("command", command);
    fs.add("timelen", timelen);
    fs.add("extend", extend);
    fs.add("level", level);
    fs.add("id", id);
    fs.add("sn", sn);
    fs.add("clientname", clientname);
}

CFLCUPtzArrangeResponse::CFLCUPtzArrangeResponse() : CuXmlResponse(OP_cuPtzArrange) {}

void CFLCUPtzArrangeResponse::bind(CuFieldSet& fs)
{
    fs.add("level", level);
    fs.add("clientname", clientname);
    fs.add("isLocked", isLocked);
}
