#include "protocol/messages/CFLEssInfoNotify.h"

CFLEssInfoNotifyRequest::CFLEssInfoNotifyRequest() : CuKvRequest(OP_essInfoNotify, 256, 256) {}

void CFLEssInfoNotifyRequest::bind(CuFieldSet& fs)
{
    fs.add("operation", operation);
    fs.add("id", id);
    fs.add("ip", ip);
    fs.add("port", port);
    fs.add("username", username);
    fs.add("password", password);
}
