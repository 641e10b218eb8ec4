#pragma once
// "CU_DiskRecordParam" (2094): saves (_dbOper 1) or reads (_dbOper 3) the
// parameters of the disc burners of a device. The read answer is the
// document Root/BurnParam, read by the caller.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUDiskRecordParamRequest : public CuKvRequest<CFLCUDiskRecordParamRequest> {
public:
    CFLCUDiskRecordParamRequest();
    void bind(CuFieldSet& fs);

    char _devId[32] = {0};
    char _password[32] = {0};
    uint32_t _expectTime = 0;
    uint32_t _dataCheckOsdEn = 0;
    uint32_t _multiBurnerDataCheck = 0;
    uint32_t _multiBurnerDataCheckSpeed = 0;
    uint32_t _appendFile = 0;
    uint32_t _dbOper = 0;
};
