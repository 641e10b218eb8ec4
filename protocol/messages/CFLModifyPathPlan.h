#pragma once
// "funModifyPathPlan" (1006): the storage path of a device changed.
#include "protocol/messages/CuMessage.h"

class CFLModifyPathPlanRequest : public CuKvRequest<CFLModifyPathPlanRequest> {
public:
    CFLModifyPathPlanRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    char address[64] = {0};
};

using CFLModifyPathPlanResponse = CuEmptyResponseOf<OP_funModifyPathPlan>;
