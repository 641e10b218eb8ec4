#include "protocol/messages/CFLCUPoint.h"

CFLCUPointRequest::CFLCUPointRequest() : CuKvRequest(OP_cuPrePoint, 192, 192) {}

void CFLCUPointRequest::bind(CuFieldSet& fs)
{
    fs.add("channelno", channelno);
    fs.add("type", type);
    fs.add("point", point);
    fs.add("clientid", clientid);
    fs.add("devid", devid);
    fs.add("extend", extend);
    fs.add("filename", filename);
    fs.add("begintime", begintime);
    fs.add("endtime", endtime);
    fs.add("sn", sn);
}

CFLCUPointResponse::CFLCUPointResponse() : CuHolderAnswer(OP_cuPrePoint) {}
