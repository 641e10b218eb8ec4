#pragma once
// "changeChannelOwer" (368): cascades a channel's new owner to the web server by its code.
#include "protocol/messages/SsWebMessage.h"

class CFLWebChangeChnOwerRequest : public SsWebCodeRequest {
public:
    CFLWebChangeChnOwerRequest()
        : SsWebCodeRequest(OP_changeChannelOwer, "/admin/cascade_changeChnOwer.action", "channelId", channelId, false)
    {
    }

    char channelId[4096] = {0};
};

using CFLWebChangeChnOwerResponse = CuMessageOf<SsWebResponse, OP_changeChannelOwer>;
