#pragma once
// "cuQueryIscsiRecord" (342): recordings on iSCSI storage; the answer body is read by its receiver.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUQueryIscsiRecordRequest : public CuKvRequest<CFLCUQueryIscsiRecordRequest> {
public:
    CFLCUQueryIscsiRecordRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint16_t channelno = 0;
    uint32_t begintime = 0;
    uint32_t endtime = 0;
    uint16_t streamtype = 0;
};

using CFLCUQueryIscsiRecordResponse = CuMessageOf<CuSeparateResponse, OP_cuQueryIscsiRecord>;
