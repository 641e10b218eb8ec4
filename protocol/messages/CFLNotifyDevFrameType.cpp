#include "protocol/messages/CFLNotifyDevFrameType.h"

CFLNotifyDevFrameTypeRequest::CFLNotifyDevFrameTypeRequest() : CuSeparateRequest(OP_funNotifyDevFrameType) {}

CFLotifyDevFrameTypeResponse::CFLotifyDevFrameTypeResponse() : CuEmptyAnswer(OP_funNotifyDevFrameType, true) {}
