#include "protocol/messages/CFLCUSetBurnRecordStatus.h"

void CuBurnRecordStatus::bind(CuFieldSet& fs, uint8_t idFlags)
{
    fs.add("deviceId", deviceId, idFlags);
    fs.add("burnerName", burnerName);
    fs.add("status", status);
    fs.add("totalSpace", totalSpace);
    fs.add("remainSpace", remainSpace);
    fs.add("reserved", reserved);
}

CFLCUSetBurnRecordStatusRequest::CFLCUSetBurnRecordStatusRequest() : CuKvRequest(OP_CU_SET_BurnRecordStatus, 512, 512)
{
}

CFLCUSetBurnRecordStatusResponse::CFLCUSetBurnRecordStatusResponse()
    : CuKvResponse(OP_CU_SET_BurnRecordStatus, 512, 512, HTTP_CT_OCTET_STREAM)
{
}
