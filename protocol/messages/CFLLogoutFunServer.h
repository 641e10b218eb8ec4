#pragma once
// "logoutSvr" (2): a function server logs out.
#include "protocol/messages/CuMessage.h"

class CFLLogoutFunServerRequest : public CuEmptyRequest {
public:
    CFLLogoutFunServerRequest();
};

class CFLLogoutFunServerResponse : public CuEmptyAnswer {
public:
    CFLLogoutFunServerResponse();
};
