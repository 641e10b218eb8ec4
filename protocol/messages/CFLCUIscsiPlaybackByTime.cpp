#include "protocol/messages/CFLCUIscsiPlaybackByTime.h"

CFLCUIscsiPlaybackByTimeRequest::CFLCUIscsiPlaybackByTimeRequest() : CuKvRequest(OP_cuIssciTimePlayback, 256, 256) {}

void CFLCUIscsiPlaybackByTimeRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("cameraid", cameraid);
    fs.add("begintime", begintime);
    fs.add("endtime", endtime);
    fs.add("streamtype", streamtype);
    fs.add("size", size);
    fs.add("diskid", diskid);
}

CFLCUIscsiPlaybackByTimeResponse::CFLCUIscsiPlaybackByTimeResponse() : CuMediaAnswer(OP_cuIssciTimePlayback) {}
