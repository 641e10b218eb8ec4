#include "protocol/messages/CFLCUSnapBak.h"

CFLCUSnapBakRequest::CFLCUSnapBakRequest() : CuSeparateRequest(1001) {}

CFLCUSnapBakResponse::CFLCUSnapBakResponse() : CuEmptyAnswer(1001, true) {}
