#pragma once
#include "protocol/CFLAlarmKv.h"
#include "protocol/CFLEmptyXmlResponse.h"

// "NotifyAlarmSchemeChange" 311.
class CFLNotifyAlarmSchemeChangeRequest : public CFLAlarmKvRequest {
public:
    CFLNotifyAlarmSchemeChangeRequest() : CFLAlarmKvRequest(OP_NotifyAlarmSchemeChange) {}
    int64_t SchemeID = 0;
    uint32_t NotifyType = 0;
    uint32_t State = 0;

protected:
    void writeFields(CFLAlarmKvWriter& w) override;
    void field(const std::string& key, const std::string& value) override;
};

class CFLNotifyAlarmSchemeChangeResponse : public CFLEmptyXmlResponse {
public:
    CFLNotifyAlarmSchemeChangeResponse() : CFLEmptyXmlResponse(OP_NotifyAlarmSchemeChange, CFL_CHECK_FULL) {}
};
