#include "protocol/messages/CFLCUDiskRecordParam.h"

CFLCUDiskRecordParamRequest::CFLCUDiskRecordParamRequest() : CuKvRequest(OP_CU_DiskRecordParam, 192, 192) {}

void CFLCUDiskRecordParamRequest::bind(CuFieldSet& fs)
{
    fs.add("_devId", _devId);
    fs.add("_password", _password);
    fs.add("_expectTime", _expectTime);
    fs.add("_dataCheckOsdEn", _dataCheckOsdEn);
    fs.add("_multiBurnerDataCheck", _multiBurnerDataCheck);
    fs.add("_multiBurnerDataCheckSpeed", _multiBurnerDataCheckSpeed);
    fs.add("_appendFile", _appendFile);
    fs.add("_dbOper", _dbOper);
}
