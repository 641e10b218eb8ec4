#include "protocol/messages/CFLFUNSingleSurMod.h"

CFLFUNSingleSurModRequest::CFLFUNSingleSurModRequest() : CuSingleSurveyRequest(OP_funSingleSurMod, 5128) {}
