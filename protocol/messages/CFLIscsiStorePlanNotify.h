#pragma once
// "iscsiStorePlanNotify" (351): a server announces the iSCSI store plans of
// one channel as a list beside the body.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/SsListItems.h"
#include "protocol/messages/SsMessage.h"

class CFLIscsiStorePlanNotifyRequest : public SsListNotifyRequest<CFLIscsiStorePlanNotifyRequest, StorePlanItem> {
public:
    CFLIscsiStorePlanNotifyRequest();
    void bindOther(CuFieldSet& fs);

    char devid[64] = {0};
    char channelid[64] = {0};
};

using CFLIscsiStorePlanNotifyResponse = CuEmptyResponseOf<OP_iscsiStorePlanNotify>;
