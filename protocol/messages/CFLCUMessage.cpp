#include "protocol/messages/CFLCUMessage.h"

CFLCUMessageRequest::CFLCUMessageRequest() : CuKvRequest(OP_cuFunMessage, 3200, 3200) {}

void CFLCUMessageRequest::bind(CuFieldSet& fs)
{
    bindHead(fs);
    fs.add("msg2", msg2);
    fs.add("msg1", msg1);
}

CFLCUMessageResponse::CFLCUMessageResponse() : CuXmlResponse(OP_cuFunMessage) {}

void CFLCUMessageResponse::bind(CuFieldSet& fs)
{
    fs.add("code", code);
    fs.add("msg1", msg1);
    fs.add("msg2", msg2);
}
