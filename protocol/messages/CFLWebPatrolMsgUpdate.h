#pragma once
// "cuPatrolMsgUpdate" (2040): asks the web server to refresh its patrol
// messages; "type" and "act" travel in the URI, the body stays empty.
#include <cstdint>

#include "protocol/messages/SsWebMessage.h"

class CFLWebPatrolMsgUpdateRequest : public SsWebRequest {
public:
    CFLWebPatrolMsgUpdateRequest();
    int encode() override;

    int32_t type = 0;
    int32_t act = 0;
};

using CFLWebPatrolMsgUpdateResponse = CuMessageOf<CuNoBodyResponse, OP_cuPatrolMsgUpdate>;
