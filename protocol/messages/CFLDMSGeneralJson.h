#pragma once
// "generalJsonForDMS" (2261): a JSON object ("_head" with "cmd" and "devId",
// optionally "common" and "request") as the body, and its JSON answer.
#include "protocol/messages/CuJsonBody.h"

class CFLDMSGeneralJsonRequest : public CuJsonMessage<CFLMessageRequest> {
public:
    CFLDMSGeneralJsonRequest() : CuJsonMessage(OP_generalJsonForDMS) {}
};

class CFLDMSGeneralJsonResponse : public CuJsonMessage<CFLMessageResponse> {
public:
    CFLDMSGeneralJsonResponse() : CuJsonMessage(OP_generalJsonForDMS) {}
};
