#pragma once
#include "protocol/messages/CFLAlarmKvRequest.h"
#include "protocol/messages/CFLEmptyXmlResponse.h"

// "NotifyAlarmSchemeChange" 311.
class CFLNotifyAlarmSchemeChangeRequest : public CFLAlarmKvRequest<CFLNotifyAlarmSchemeChangeRequest> {
public:
    CFLNotifyAlarmSchemeChangeRequest() : CFLAlarmKvRequest(OP_NotifyAlarmSchemeChange) {}
    void bind(CuFieldSet& fs)
    {
        fs.add("SchemeID", SchemeID);
        fs.add("NotifyType", NotifyType);
        fs.add("State", State);
    }

    int64_t SchemeID = 0;
    uint32_t NotifyType = 0;
    uint32_t State = 0;
};

class CFLNotifyAlarmSchemeChangeResponse : public CFLEmptyXmlResponse {
public:
    CFLNotifyAlarmSchemeChangeResponse() : CFLEmptyXmlResponse(OP_NotifyAlarmSchemeChange, CFL_CHECK_FULL) {}
};
