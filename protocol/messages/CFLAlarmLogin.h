#pragma once
#include "protocol/messages/CFLAlarmKvRequest.h"
#include "protocol/messages/CFLEmptyXmlResponse.h"

// "Login" 318 to the alarm server.
class CFLLoginRequest : public CFLAlarmKvRequest<CFLLoginRequest> {
public:
    CFLLoginRequest() : CFLAlarmKvRequest(OP_Login) {}
    void bind(CuFieldSet& fs)
    {
        fs.add("Expires", Expires);
        fs.add("Param", Param);
        fs.add("userId", userId);
        fs.add("mac", mac);
    }

    uint32_t Expires = 0;
    uint32_t Param = 0;
    char userId[64] = {0};
    char mac[32] = {0};
};

class CFLLoginResponse : public CFLEmptyXmlResponse {
public:
    CFLLoginResponse() : CFLEmptyXmlResponse(OP_Login, CFL_CHECK_SHORT) {}
};
