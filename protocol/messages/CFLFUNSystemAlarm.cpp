#include "protocol/messages/CFLFUNSystemAlarm.h"

CFLFUNSystemAlarmRequest::CFLFUNSystemAlarmRequest() : CuKvRequest(OP_funSystemAlarm, 4224, 4224) {}

void CFLFUNSystemAlarmRequest::bind(CuFieldSet& fs)
{
    bindSystemHead(fs);
    fs.add("diskCapacity", diskCapacity);
    fs.add("usedCapacity", usedCapacity);
    fs.add("message", message);
}
