#pragma once
// "funSingleSurMod" (210): changes one survey (watch-list) entry.
#include "protocol/messages/CheckpointFields.h"

class CFLFUNSingleSurModRequest : public CuSingleSurveyRequest<CFLFUNSingleSurModRequest, 256> {
public:
    CFLFUNSingleSurModRequest();
};

class CFLFUNSingleSurModResponse : public CuEmptyAnswer {
public:
    CFLFUNSingleSurModResponse();
};
