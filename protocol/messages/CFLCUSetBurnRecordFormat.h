#pragma once
// "CU_SET_BurnRecordFormat": the format of burned records.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUSetBurnRecordFormatRequest : public CuKvRequest<CFLCUSetBurnRecordFormatRequest> {
public:
    CFLCUSetBurnRecordFormatRequest();
    void bind(CuFieldSet& fs);

    char id[32] = {0};     // the device
    char format[32] = {0}; // the record format
    uint32_t reserved = 0;
};
