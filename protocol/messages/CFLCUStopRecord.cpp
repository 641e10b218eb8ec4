#include "protocol/messages/CFLCUStopRecord.h"

CFLCUStopRecordRequest::CFLCUStopRecordRequest() : CuKvRequest(OP_cuStopRecord, 1280, 1152) {}

void CFLCUStopRecordRequest::bind(CuFieldSet& fs)
{
    fs.add("channelno", channelno);
    fs.add("devid", devid);
}

CFLCUStopRecordResponse::CFLCUStopRecordResponse() : CuXmlResponse(OP_cuStopRecord) {}

void CFLCUStopRecordResponse::bind(CuFieldSet& fs)
{
    fs.add("id", id, CuRequired);
}
