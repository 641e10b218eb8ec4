#pragma once
// "cuQueryVideoTagType" (140): the tag types; both bodies travel apart.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUQueryVideoTagTypeRequest : public CuSeparateRequest {
public:
    CFLCUQueryVideoTagTypeRequest();
};

class CFLCUQueryVideoTagTypeResponse : public CuSeparateResponse {
public:
    CFLCUQueryVideoTagTypeResponse();
};
