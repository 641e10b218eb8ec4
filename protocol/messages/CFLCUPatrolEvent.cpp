#include "protocol/messages/CFLCUPatrolEvent.h"

CFLCUPatrolEventRequest::CFLCUPatrolEventRequest() : CuKvRequest(2032, 192, 1024) {}

void CFLCUPatrolEventRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("eventid", eventid);
    fs.add("describe", describe);
    fs.add("remark", remark);
    fs.add("opttype", opttype);
}

CFLCUPatrolEventResponse::CFLCUPatrolEventResponse() : CuNoBodyResponse(2032) {}
