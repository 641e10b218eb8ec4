#pragma once
#include <string>

#include "protocol/messages/CFLAlarmKvRequest.h"
#include "protocol/messages/CFLEmptyXmlResponse.h"

// "NotifyAlarmSchemeInfo" 310.
class CFLNotifyAlarmSchemeInfoRequest : public CFLAlarmKvRequest<CFLNotifyAlarmSchemeInfoRequest> {
public:
    CFLNotifyAlarmSchemeInfoRequest() : CFLAlarmKvRequest(OP_NotifyAlarmSchemeInfo) {}
    void bind(CuFieldSet& fs)
    {
        fs.add("SchemeID", SchemeID);
        fs.add("NotifyType", NotifyType);
        fs.add("State", State);
    }

    uint32_t SchemeID = 0;
    std::string NotifyType;
    uint32_t State = 0;
};

class CFLNotifyAlarmSchemeInfoResponse : public CFLEmptyXmlResponse {
public:
    CFLNotifyAlarmSchemeInfoResponse() : CFLEmptyXmlResponse(OP_NotifyAlarmSchemeInfo, CFL_CHECK_FULL) {}
};
