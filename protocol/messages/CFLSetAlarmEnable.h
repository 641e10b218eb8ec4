#pragma once
#include "protocol/CFLMessageRequest.h"
#include "protocol/messages/CFLEmptyXmlResponse.h"
#include "protocol/messages/CFLPairedXmlBody.h"

// "SetAlarmEnable" 312: body "size=<n>&xml=" followed by an alarm scheme XML of the caller.
class CFLSetAlarmEnableRequest : public CFLMessageRequest, public CFLPairedXmlBody {
public:
    CFLSetAlarmEnableRequest()
    {
        setMethodCode(HTTP_METHOD_POST);
        setOperation(OP_SetAlarmEnable);
    }

    // URI and content type 5; the sender puts prefix and XML behind the header.
    int encode() override
    {
        setContentTypeCode(HTTP_CT_OCTET_STREAM);
        return encodeRequest();
    }
    int decode(const char* text, int length) override { return decodeChecked(text, length, CFL_CHECK_SHORT, -2); }
};

class CFLSetAlarmEnableResponse : public CFLEmptyXmlResponse {
public:
    CFLSetAlarmEnableResponse() : CFLEmptyXmlResponse(OP_SetAlarmEnable, CFL_CHECK_FULL) {}
};
