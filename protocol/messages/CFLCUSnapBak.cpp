#include "protocol/messages/CFLCUSnapBak.h"

CFLCUSnapBakRequest::CFLCUSnapBakRequest() : CuSeparateRequest(OP_cuSnapPicBak) {}

CFLCUSnapBakResponse::CFLCUSnapBakResponse() : CuEmptyAnswer(OP_cuSnapPicBak, true) {}
