#pragma once
// "cuQueryVideoTagType" (140): the tag types; both bodies travel apart.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

using CFLCUQueryVideoTagTypeRequest = CuMessageOf<CuSeparateRequest, OP_cuQueryVideoTagType>;

using CFLCUQueryVideoTagTypeResponse = CuMessageOf<CuSeparateResponse, OP_cuQueryVideoTagType>;
