#pragma once
// "funSingleSurAdd" (209): adds one survey (watch-list) entry.
#include "protocol/messages/CheckpointFields.h"

class CFLFUNSingleSurAddRequest : public CuSingleSurveyRequest<CFLFUNSingleSurAddRequest, 128> {
public:
    CFLFUNSingleSurAddRequest();
};

class CFLFUNSingleSurAddResponse : public CuEmptyAnswer {
public:
    CFLFUNSingleSurAddResponse();
};
