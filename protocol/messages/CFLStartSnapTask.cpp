#include "protocol/messages/CFLStartSnapTask.h"

CFLStartSnapTaskRequest::CFLStartSnapTaskRequest() : CuKvRequest(OP_TaskStartSnap, 192, 1024) {}

void CFLStartSnapTaskRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid);
    fs.add("snapStorePath", snapStorePath);
    fs.add("reserved", reserved);
    fs.add("begintime", begintime);
    fs.add("endtime", endtime);
    fs.add("interval", interval);
    fs.add("snapPixel", snapPixel);
}
