#include "protocol/messages/CFLCUQueryPersons.h"

CFLCUQueryPersonsRequest::CFLCUQueryPersonsRequest() : CuKvRequest(OP_cuQueryRersons, 256, 512) {}

void CFLCUQueryPersonsRequest::bind(CuFieldSet& fs)
{
    fs.add("channelno", channelno);
    fs.add("devid", devid);
}

CFLCUQueryPersonsResponse::CFLCUQueryPersonsResponse() : CuXmlResponse(OP_cuQueryRersons, CuShortWait) {}

void CFLCUQueryPersonsResponse::bind(CuFieldSet& fs)
{
    fs.add("devid", devid, CuRequired);
    fs.add("channelno", channelno, CuRequired);
    fs.add("duenum", duenum, CuRequired);
    fs.add("currentnum", currentnum, CuRequired);
}
