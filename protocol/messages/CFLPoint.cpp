#include "protocol/messages/CFLPoint.h"

CFLPointRequest::CFLPointRequest() : CuKvRequest(OP_prePoint, 192, 192) {}

void CFLPointRequest::bind(CuFieldSet& fs)
{
    fs.add("channelno", channelno);
    fs.add("type", type);
    fs.add("point", point);
    fs.add("clientid", clientid);
    fs.add("devid", devid);
    fs.add("filename", filename);
    fs.add("begintime", begintime);
    fs.add("endtime", endtime);
}
