#pragma once
#include "protocol/CFLAlarmKv.h"
#include "protocol/CFLEmptyXmlResponse.h"

// "NotifyServerInfoChange" 319.
class CFLNotifyServerInfoChangeRequest : public CFLAlarmKvRequest {
public:
    CFLNotifyServerInfoChangeRequest() : CFLAlarmKvRequest(OP_NotifyServerInfoChange) {}
    uint32_t Type = 0;

protected:
    void writeFields(CFLAlarmKvWriter& w) override { w.u32("Type", Type, true); }
    void field(const std::string& key, const std::string& value) override
    {
        if (key == "Type")
            CFLReadU32(value, Type);
    }
};

class CFLNotifyServerInfoChangeResponse : public CFLEmptyXmlResponse {
public:
    CFLNotifyServerInfoChangeResponse() : CFLEmptyXmlResponse(OP_NotifyServerInfoChange, CFL_CHECK_FULL) {}
};
