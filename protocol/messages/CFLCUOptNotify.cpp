#include "protocol/messages/CFLCUOptNotify.h"

CFLCUOptNotifyRequest::CFLCUOptNotifyRequest() : CuKvRequest(OP_cuOptNotify, HTTPCommon::kBodySize, 1024) {}

void CFLCUOptNotifyRequest::bind(CuFieldSet& fs)
{
    fs.add("userId", userId);
    fs.add("time", time);
    fs.add("type", type);
    fs.add("channelid", channelid);
    fs.add("ip", ip);
    fs.add("msg1", msg1);
}
