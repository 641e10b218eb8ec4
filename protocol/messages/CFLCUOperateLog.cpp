#include "protocol/messages/CFLCUOperateLog.h"

CFLCUOperateLogRequest::CFLCUOperateLogRequest() : CuKvRequest(OP_cuOperateLog, 1152, 1152) {}

void CFLCUOperateLogRequest::bind(CuFieldSet& fs)
{
    fs.add("userId", userId);
    fs.add("type", type);
    fs.add("channelno", channelno);
    fs.add("cameraid", cameraid);
    fs.add("message", message);
}
