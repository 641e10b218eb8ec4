#pragma once
// "cuDeleteRecord" (2152): deletes one recording named by its storage
// session, disk, handle and file name. The answer carries nothing.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCuDelRecordRequest : public CuKvRequest<CFLCuDelRecordRequest> {
public:
    CFLCuDelRecordRequest();
    void bind(CuFieldSet& fs);

    uint32_t ssId = 0;
    char diskid[64] = {0};
    uint32_t handle = 0;
    char name[64] = {0};
};
