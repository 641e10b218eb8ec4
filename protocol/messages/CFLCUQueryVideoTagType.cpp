#include "protocol/messages/CFLCUQueryVideoTagType.h"

CFLCUQueryVideoTagTypeRequest::CFLCUQueryVideoTagTypeRequest() : CuSeparateRequest(140) {}

CFLCUQueryVideoTagTypeResponse::CFLCUQueryVideoTagTypeResponse() : CuSeparateResponse(140) {}
