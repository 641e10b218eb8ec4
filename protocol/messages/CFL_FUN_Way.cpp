#include "protocol/messages/CFL_FUN_Way.h"

CFL_FUN_WayRequest::CFL_FUN_WayRequest() : CuKvRequest(OP_funConfigWay, 8320, 8320) {}

void CFL_FUN_WayRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelno", channelno);
    fs.add("way", way);
}
