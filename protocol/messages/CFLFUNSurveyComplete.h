#pragma once
// "funSurveyComplete" (208): a survey run ended; the one pair keeps its '&'.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLFUNSurveyCompleteRequest : public CuKvRequest<CFLFUNSurveyCompleteRequest> {
public:
    CFLFUNSurveyCompleteRequest();
    void bind(CuFieldSet& fs);

    uint32_t surComplete = 0;
};

using CFLFUNSurveyCompleteResponse = CuEmptyResponseOf<OP_funSurveyComplete>;
