#pragma once
// "CU_SET_BurnRecordFormat": the format of burned records.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUSetBurnRecordFormatRequest : public CuKvRequest<CFLCUSetBurnRecordFormatRequest> {
public:
    CFLCUSetBurnRecordFormatRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    uint32_t format = 0;
    uint32_t reserved = 0;
};
