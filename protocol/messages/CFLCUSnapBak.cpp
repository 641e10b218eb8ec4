#include "protocol/messages/CFLCUSnapBak.h"

CFLCUSnapBakRequest::CFLCUSnapBakRequest() : CuSeparateRequest(OP_cuSnapPicBak) {}
