#include "protocol/messages/CFLCUStartRecord.h"

CFLCUStartRecordRequest::CFLCUStartRecordRequest() : CuKvRequest(1002, 1280, 1152) {}

void CFLCUStartRecordRequest::bind(CuFieldSet& fs)
{
    fs.add("channelno", channelno);
    fs.add("devid", devid);
    fs.add("streamtype", streamtype);
}

CFLCUStartRecordResponse::CFLCUStartRecordResponse() : CuXmlResponse(1002) {}

void CFLCUStartRecordResponse::bind(CuFieldSet& fs)
{
    fs.add("id", id, CuRequired);
}
