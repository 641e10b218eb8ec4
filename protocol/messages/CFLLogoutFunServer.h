#pragma once
// "logoutSvr" (2): a function server logs out.
#include "protocol/messages/CuMessage.h"

using CFLLogoutFunServerRequest = CuMessageOf<CuEmptyRequest, OP_logoutSvr>;

using CFLLogoutFunServerResponse = CuEmptyResponseOf<OP_logoutSvr, false>;
