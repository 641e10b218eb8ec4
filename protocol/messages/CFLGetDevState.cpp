#include "protocol/messages/CFLGetDevState.h"

CFLGetDevStateRequest::CFLGetDevStateRequest() : CuSeparateRequest(322), CuCountedData(Copying) {}

CFLGetDevStateResponse::CFLGetDevStateResponse() : CuEmptyAnswer(322, true) {}
