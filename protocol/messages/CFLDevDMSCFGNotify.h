#pragma once
// "notifyDevMdsCfg" (335): a server announces the MDS configuration of
// devices, with the address it comes from, as a list beside the body.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/SsListItems.h"
#include "protocol/messages/SsMessage.h"

class CFLDevDMSCFGNotifyRequest : public SsListNotifyRequest<CFLDevDMSCFGNotifyRequest, MdsCfgItem> {
public:
    CFLDevDMSCFGNotifyRequest();
    void bindOther(CuFieldSet& fs);

    char ip[64] = {0};
    uint32_t port = 0;
};

using CFLDevDMSCFGNotifyResponse = CuEmptyResponseOf<OP_notifyDevMdsCfg>;
