#include "protocol/messages/CFLCUStartQueryPersonCount.h"

CFLCUStartQueryPersonCountRequest::CFLCUStartQueryPersonCountRequest() : CuKvRequest(OP_cuStartQPersonCount, 128, 128)
{
}

void CFLCUStartQueryPersonCountRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelno", channelno);
    fs.add("startTime", startTime);
    fs.add("endtime", endtime);
    fs.add("granularity", granularity);
}

CFLCUStartQueryPersonCountResponse::CFLCUStartQueryPersonCountResponse() : CuXmlResponse(OP_cuStartQPersonCount) {}

void CFLCUStartQueryPersonCountResponse::bind(CuFieldSet& fs)
{
    fs.add("count", count, CuRequired);
    fs.add("querySession", querySession, CuRequired);
}
