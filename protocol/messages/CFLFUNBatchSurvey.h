#pragma once
// "funBatchSurvey" (207): a batch of survey entries as data in a body
// travelling apart.
#include "protocol/messages/CuTailDataRequest.h"

class CFLFUNBatchSurveyRequest : public CuKeptTailRequest<CFLFUNBatchSurveyRequest, 5> {
public:
    CFLFUNBatchSurveyRequest();
    void bind(CuFieldSet& fs);

    char optSurvet[30] = {0};
    uint32_t surComplete = 0;
    uint32_t surNum = 0;
};

using CFLFUNBatchSurveyResponse = CuEmptyResponseOf<OP_funBatchSurvey>;
