#pragma once
// "CU_SyncTime" (2090): the time of an interrogation device, asked of the
// central server; the answer's "body" holds "time".
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUSyncTimeRequest : public CuKvRequest<CFLCUSyncTimeRequest> {
public:
    CFLCUSyncTimeRequest();
    void bind(CuFieldSet& fs);

    uint32_t flag1 = 0;
    uint32_t userId = 0;
    char devid[32] = {0};
    char devip[32] = {0};
    char username[32] = {0};
};

class CFLCUSyncTimeResponse : public CuXmlResponse<CFLCUSyncTimeResponse> {
public:
    CFLCUSyncTimeResponse() : CuXmlResponse(OP_CU_SyncTime) {}
    void bind(CuFieldSet& fs) { fs.add("time", time); }

    uint32_t time = 0;
};
