#include "protocol/messages/CFLGetDevState.h"

CFLGetDevStateRequest::CFLGetDevStateRequest() : CuSeparateRequest(OP_funGetDevStat), CuCountedData(Fresh) {}
