#include "protocol/messages/CFLTrafficFlow.h"

CFLTrafficFlowRequest::CFLTrafficFlowRequest() : CuKvRequest(OP_TolvaTTrafficFlow, 128, 128) {}

void CFLTrafficFlowRequest::bind(CuFieldSet& fs)
{
    fs.add("channelid", channelid);
    fs.add("direct", direct);
    fs.add("interval", interval);
    fs.add("type", type);
    fs.add("time", time);
}
