#pragma once
// "deleteDvr" (55): drops a recorder by its number.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLDeleteDvrRequest : public CuKvRequest<CFLDeleteDvrRequest> {
public:
    CFLDeleteDvrRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
};

using CFLDeleteDvrResponse = CuEmptyResponseOf<OP_deleteDvr, false>;
