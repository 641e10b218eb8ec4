#include "protocol/messages/CFLCUTimePlay.h"

CFLCUTimePlayRequest::CFLCUTimePlayRequest() : CuKvRequest(OP_cuStartTimePlayback, 256, 256) {}

void CFLCUTimePlayRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("source", source);
    fs.add("cameraid", cameraid);
    fs.add("endtime", endtime);
    fs.add("streamtype", streamtype);
    fs.add("recordType", recordType);
    fs.add("begintime", begintime);
    fs.add("nvrId", nvrId);
}

CFLCUTimePlayResponse::CFLCUTimePlayResponse() : CuMediaAnswer(OP_cuStartTimePlayback) {}
