#include "protocol/messages/CFLLogoutFunServer.h"

CFLLogoutFunServerRequest::CFLLogoutFunServerRequest() : CuEmptyRequest(2) {}

CFLLogoutFunServerResponse::CFLLogoutFunServerResponse() : CuEmptyAnswer(2, false) {}
