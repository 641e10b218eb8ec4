#include "protocol/messages/CFLCUQueryIscsiRecord.h"

CFLCUQueryIscsiRecordRequest::CFLCUQueryIscsiRecordRequest() : CuKvRequest(OP_cuQueryIscsiRecord, 256, 256) {}

void CFLCUQueryIscsiRecordRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelno", channelno);
    fs.add("begintime", begintime);
    fs.add("endtime", endtime);
    fs.add("streamtype", streamtype);
}
