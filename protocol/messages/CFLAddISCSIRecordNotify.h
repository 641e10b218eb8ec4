#pragma once
// "addIscsiRecord" (337): a record file written to an iSCSI disk.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLAddISCSIRecordNotifyRequest : public CuKvRequest<CFLAddISCSIRecordNotifyRequest> {
public:
    CFLAddISCSIRecordNotifyRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint16_t channelno = 0;
    uint16_t streamtype = 0;
    uint32_t streamid = 0;
    uint32_t begintime = 0;
    uint32_t endtime = 0;
    uint32_t filesize = 0;
    char diskid[128] = {0};
    char filename[256] = {0};
};

using CFLAddISCSIRecordNotifyResponse = CuEmptyResponseOf<OP_addIscsiRecord>;
