#include "protocol/messages/CFLCUStopRecord.h"

CFLCUStopRecordRequest::CFLCUStopRecordRequest() : CuKvRequest(1003, 1280, 1152) {}

void CFLCUStopRecordRequest::bind(CuFieldSet& fs)
{
    fs.add("channelno", channelno);
    fs.add("devid", devid);
}

CFLCUStopRecordResponse::CFLCUStopRecordResponse() : CuXmlResponse(1003) {}

void CFLCUStopRecordResponse::bind(CuFieldSet& fs)
{
    fs.add("id", id, CuRequired);
}
