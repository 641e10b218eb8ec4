#include "protocol/messages/CFLMessageSubscribe.h"

CFLMessageSubscribeRequest::CFLMessageSubscribeRequest() : CuKvRequest(OP_msgSubscribe, 128, 128) {}

void CFLMessageSubscribeRequest::bind(CuFieldSet& fs)
{
    fs.add("type", type);
    fs.add("port", port);
    fs.add("ip", ip);
    bindUseless(fs);
}
