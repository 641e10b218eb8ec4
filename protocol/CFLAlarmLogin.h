#pragma once
#include "protocol/CFLAlarmKv.h"
#include "protocol/CFLEmptyXmlResponse.h"

// "Login" 318 to the alarm server.
class CFLLoginRequest : public CFLAlarmKvRequest {
public:
    CFLLoginRequest();
    uint32_t Expires = 0;
    uint32_t Param = 0;
    char userId[64];
    char mac[32];

protected:
    void writeFields(CFLAlarmKvWriter& w) override;
    void field(const std::string& key, const std::string& value) override;
};

class CFLLoginResponse : public CFLEmptyXmlResponse {
public:
    CFLLoginResponse() : CFLEmptyXmlResponse(OP_Login, CFL_CHECK_SHORT) {}
};
