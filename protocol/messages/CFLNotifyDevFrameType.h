#pragma once
// "funNotifyDevFrameType" (354): a device's frame types; the body travels
// apart for whoever handles it.
#include "protocol/messages/CuMessage.h"

using CFLNotifyDevFrameTypeRequest = CuMessageOf<CuSeparateRequest, OP_funNotifyDevFrameType>;

using CFLotifyDevFrameTypeResponse = CuEmptyResponseOf<OP_funNotifyDevFrameType>;
