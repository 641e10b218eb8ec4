#pragma once
// "deleteIscsiRecord" (336): an iSCSI record of a stream was deleted; every
// pair, the last one too, ends with '&'.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLDelISCSIRecordNotifyRequest : public CuKvRequest<CFLDelISCSIRecordNotifyRequest> {
public:
    CFLDelISCSIRecordNotifyRequest();
    void bind(CuFieldSet& fs);

    uint32_t streamid = 0;
    uint32_t begintime = 0;
    uint32_t endtime = 0;
};

using CFLDelISCSIRecordNotifyResponse = CuEmptyResponseOf<OP_deleteIscsiRecord>;
