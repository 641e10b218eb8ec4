#include "protocol/messages/CFLSubscribeTrafficFlow.h"

CFLSubscribeTrafficFlowRequest::CFLSubscribeTrafficFlowRequest() : CuKvRequest(OP_TolvaTSubscribeTrafficFlow, 128, 128)
{
}

void CFLSubscribeTrafficFlowRequest::bind(CuFieldSet& fs)
{
    fs.add("flag1", flag1);
    fs.add("type", type);
}
