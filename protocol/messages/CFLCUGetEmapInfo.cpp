#include "protocol/messages/CFLCUGetEmapInfo.h"

void CFLCUGetEmapInfoResponse::bind(CuFieldSet& fs)
{
    fs.add("ip", ip);
    fs.add("port", port);
    fs.add("addr", addr);
}
