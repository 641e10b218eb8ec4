#pragma once
// "AppAlarm" (2050): a free text for the central server (a short message to
// send). The sender supplies the body; it is not read on decode.
#include "protocol/messages/CuMessage.h"

class CFLAppAlarmRequest : public CuSeparateRequest {
public:
    CFLAppAlarmRequest() : CuSeparateRequest(OP_AppAlarm) {}
    // The URI and whatever body, type and length the sender set.
    int encode() override { return encodeRequest(); }
};

using CFLAppAlarmResponse = CuMessageOf<CuNoBodyResponse, OP_AppAlarm>;
