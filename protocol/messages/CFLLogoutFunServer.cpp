#include "protocol/messages/CFLLogoutFunServer.h"

CFLLogoutFunServerRequest::CFLLogoutFunServerRequest() : CuEmptyRequest(OP_logoutSvr) {}
