#pragma once
#include "protocol/messages/CFLAlarmKvRequest.h"
#include "protocol/messages/CFLEmptyXmlResponse.h"

// "NotifyServerInfoChange" 319.
class CFLNotifyServerInfoChangeRequest : public CFLAlarmKvRequest<CFLNotifyServerInfoChangeRequest> {
public:
    CFLNotifyServerInfoChangeRequest() : CFLAlarmKvRequest(OP_NotifyServerInfoChange) {}
    void bind(CuFieldSet& fs) { fs.add("Type", Type); }

    uint32_t Type = 0;
};

class CFLNotifyServerInfoChangeResponse : public CFLEmptyXmlResponse {
public:
    CFLNotifyServerInfoChangeResponse() : CFLEmptyXmlResponse(OP_NotifyServerInfoChange, CFL_CHECK_FULL) {}
};
