#include "protocol/messages/CFLCUStartRecord.h"

CFLCUStartRecordRequest::CFLCUStartRecordRequest() : CuKvRequest(OP_cuStartRecord, 1280, 1152) {}

void CFLCUStartRecordRequest::bind(CuFieldSet& fs)
{
    fs.add("channelno", channelno);
    fs.add("devid", devid);
    fs.add("streamtype", streamtype);
}

CFLCUStartRecordResponse::CFLCUStartRecordResponse() : CuXmlResponse(OP_cuStartRecord) {}

void CFLCUStartRecordResponse::bind(CuFieldSet& fs)
{
    fs.add("id", id, CuRequired);
}
