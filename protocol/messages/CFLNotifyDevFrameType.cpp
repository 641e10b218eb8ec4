#include "protocol/messages/CFLNotifyDevFrameType.h"

CFLNotifyDevFrameTypeRequest::CFLNotifyDevFrameTypeRequest() : CuSeparateRequest(OP_funNotifyDevFrameType) {}
