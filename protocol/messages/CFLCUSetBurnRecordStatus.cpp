#include "protocol/messages/CFLCUSetBurnRecordStatus.h"

CFLCUSetBurnRecordStatusRequest::CFLCUSetBurnRecordStatusRequest() : CuKvRequest(OP_CU_SET_BurnRecordStatus, 512, 512)
{
}

void CFLCUSetBurnRecordStatusRequest::bind(CuFieldSet& fs)
{
    fs.add("deviceId", deviceId);
    fs.add("burnerName", burnerName);
    fs.add("status", status);
    fs.add("totalSpace", totalSpace);
    fs.add("remainSpace", remainSpace);
    fs.add("reserved", reserved);
}
