#include "protocol/messages/CFLCUPatrolEvent.h"

CFLCUPatrolEventRequest::CFLCUPatrolEventRequest() : CuKvRequest(OP_cuPatrolEvent, 192, 1024) {}

void CFLCUPatrolEventRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("eventid", eventid);
    fs.add("describe", describe);
    fs.add("remark", remark);
    fs.add("opttype", opttype);
}
