#pragma once
// "funNotifyDevFrameType" (354): a device's frame types; the body travels
// apart for whoever handles it.
#include "protocol/messages/CuMessage.h"

class CFLNotifyDevFrameTypeRequest : public CuSeparateRequest {
public:
    CFLNotifyDevFrameTypeRequest();
};

using CFLotifyDevFrameTypeResponse = CuEmptyResponseOf<OP_funNotifyDevFrameType>;
