#pragma once
// "funSingleSurMod" (210): changes one survey (watch-list) entry.
#include "protocol/messages/CheckpointFields.h"

class CFLFUNSingleSurModRequest : public CuSingleSurveyRequest<CFLFUNSingleSurModRequest, 256> {
public:
    CFLFUNSingleSurModRequest();
};

using CFLFUNSingleSurModResponse = CuEmptyResponseOf<OP_funSingleSurMod>;
