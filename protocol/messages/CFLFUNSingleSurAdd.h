#pragma once
// "funSingleSurAdd" (209): adds one survey (watch-list) entry.
#include "protocol/messages/CheckpointFields.h"

class CFLFUNSingleSurAddRequest : public CuSingleSurveyRequest<CFLFUNSingleSurAddRequest, 128> {
public:
    CFLFUNSingleSurAddRequest();
};

using CFLFUNSingleSurAddResponse = CuEmptyResponseOf<OP_funSingleSurAdd>;
