#include "protocol/messages/CFLCUQueryVideoTagType.h"

CFLCUQueryVideoTagTypeRequest::CFLCUQueryVideoTagTypeRequest() : CuSeparateRequest(OP_cuQueryVideoTagType) {}

CFLCUQueryVideoTagTypeResponse::CFLCUQueryVideoTagTypeResponse() : CuSeparateResponse(OP_cuQueryVideoTagType) {}
