#pragma once
// "CU_SET_BurnRecordStatus" (2099, from the server): a device reports the burn
// record status of one of its burners. The client does not answer it.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

// The burn record status pairs of the report and of its answer.
struct CuBurnRecordStatus {
    void bind(CuFieldSet& fs, uint8_t idFlags = 0);

    char deviceId[32] = {0};
    char burnerName[256] = {0};
    char status[256] = {0};
    int32_t totalSpace = 0;
    int32_t remainSpace = 0;
    int32_t reserved = 0;
};

class CFLCUSetBurnRecordStatusRequest : public CuKvRequest<CFLCUSetBurnRecordStatusRequest>, public CuBurnRecordStatus {
public:
    CFLCUSetBurnRecordStatusRequest();
    void bind(CuFieldSet& fs) { CuBurnRecordStatus::bind(fs); }
};

// The answer repeats the status it takes, as the same key=value pairs (this
// system's choice: only "the decoded entries" are given); "deviceId" is
// required.
class CFLCUSetBurnRecordStatusResponse : public CuKvResponse<CFLCUSetBurnRecordStatusResponse>,
                                         public CuBurnRecordStatus {
public:
    CFLCUSetBurnRecordStatusResponse();
    void bind(CuFieldSet& fs) { CuBurnRecordStatus::bind(fs, CuRequired); }
};
