#pragma once
#include <string>

#include "protocol/CFLAlarmKv.h"
#include "protocol/CFLEmptyXmlResponse.h"

// "NotifyAlarmSchemeInfo" 310.
class CFLNotifyAlarmSchemeInfoRequest : public CFLAlarmKvRequest {
public:
    CFLNotifyAlarmSchemeInfoRequest() : CFLAlarmKvRequest(OP_NotifyAlarmSchemeInfo) {}
    uint32_t SchemeID = 0;
    std::string NotifyType;
    uint32_t State = 0;

protected:
    void writeFields(CFLAlarmKvWriter& w) override;
    void field(const std::string& key, const std::string& value) override;
};

class CFLNotifyAlarmSchemeInfoResponse : public CFLEmptyXmlResponse {
public:
    CFLNotifyAlarmSchemeInfoResponse() : CFLEmptyXmlResponse(OP_NotifyAlarmSchemeInfo, CFL_CHECK_FULL) {}
};
