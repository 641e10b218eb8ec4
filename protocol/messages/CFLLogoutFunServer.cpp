#include "protocol/messages/CFLLogoutFunServer.h"

CFLLogoutFunServerRequest::CFLLogoutFunServerRequest() : CuEmptyRequest(OP_logoutSvr) {}

CFLLogoutFunServerResponse::CFLLogoutFunServerResponse() : CuEmptyAnswer(OP_logoutSvr, false) {}
