#pragma once
#include "protocol/CFLAlarmKv.h"
#include "protocol/CFLRawResponse.h"

// "GetAlarmScheme" 309.
class CFLGetAlarmSchemeRequest : public CFLAlarmKvRequest {
public:
    CFLGetAlarmSchemeRequest() : CFLAlarmKvRequest(OP_GetAlarmScheme) {}
    int64_t Time = 0;
    uint32_t SchemeID = 0;
    uint32_t Type = 0;

protected:
    void writeFields(CFLAlarmKvWriter& w) override;
    void field(const std::string& key, const std::string& value) override;
};

class CFLGetAlarmSchemeResponse : public CFLRawResponse {
public:
    CFLGetAlarmSchemeResponse() : CFLRawResponse(OP_GetAlarmScheme) {}
};
