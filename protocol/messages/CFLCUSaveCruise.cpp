#include "protocol/messages/CFLCUSaveCruise.h"

CFLCUSaveCruiseRequest::CFLCUSaveCruiseRequest() : CuKvRequest(OP_cuSaveCruise, 7296, 7296) {}

void CFLCUSaveCruiseRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("channelno", channelno);
    fs.add("devid", devid);
    fs.add("xml", xml, CuDocText);
    fs.add("cameraid", cameraid);
    fs.add("CruiseId", CruiseId);
    fs.add("isCruiseEmpty", isCruiseEmpty);
}
