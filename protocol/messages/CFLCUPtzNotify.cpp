#include "protocol/messages/CFLCUPtzNotify.h"

CFLCUPtzNotifyRequest::CFLCUPtzNotifyRequest() : CuKvRequest(OP_cuPtzNotify, 128, 128) {}

void CFLCUPtzNotifyRequest::bind(CuFieldSet& fs)
{
    fs.add("msgtype", msgtype);
    fs.add("level", level);
    fs.add("channelno", channelno);
    fs.add("id", id);
    fs.add("clientname", clientname);
}
