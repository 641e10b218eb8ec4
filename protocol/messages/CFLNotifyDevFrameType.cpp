#include "protocol/messages/CFLNotifyDevFrameType.h"

CFLNotifyDevFrameTypeRequest::CFLNotifyDevFrameTypeRequest() : CuSeparateRequest(354) {}

CFLotifyDevFrameTypeResponse::CFLotifyDevFrameTypeResponse() : CuEmptyAnswer(354, true) {}
