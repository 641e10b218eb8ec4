#pragma once
#include "protocol/messages/CFLAlarmKvRequest.h"
#include "protocol/messages/CFLEmptyXmlResponse.h"

// "NotifyServerInfoChange" 319.
class CFLNotifyServerInfoChangeRequest : public CFLAlarmKvRequest<CFLNotifyServerInfoChangeRequest> {
public:
    CFLNotifyServerInfoChangeRequest() : CFLAlarmKvRequest(319) {}
    void bind(CuFieldSet& fs) { fs.add("Type", Type); }

    uint32_t Type = 0;
};

class CFLNotifyServerInfoChangeResponse : public CFLEmptyXmlResponse {
public:
    CFLNotifyServerInfoChangeResponse() : CFLEmptyXmlResponse(319, CFL_CHECK_FULL) {}
};
