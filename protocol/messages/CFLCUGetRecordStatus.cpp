#include "protocol/messages/CFLCUGetRecordStatus.h"

CFLCUGetRecordStatusRequest::CFLCUGetRecordStatusRequest() : CuKvRequest(OP_cuGetRecordStatus, 128, 128) {}

void CFLCUGetRecordStatusRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelno", channelno);
    fs.add("type", type);
    fs.add("data", data);
}

CFLCUGetRecordStatusResponse::CFLCUGetRecordStatusResponse() : CuXmlResponse(OP_cuGetRecordStatus) {}

void CFLCUGetRecordStatusResponse::bind(CuFieldSet& fs)
{
    fs.add("day", day);
}
