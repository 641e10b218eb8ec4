#pragma once
// "logoutSvr" (2): a function server logs out.
#include "protocol/messages/CuMessage.h"

class CFLLogoutFunServerRequest : public CuEmptyRequest {
public:
    CFLLogoutFunServerRequest();
};

using CFLLogoutFunServerResponse = CuEmptyResponseOf<OP_logoutSvr, false>;
