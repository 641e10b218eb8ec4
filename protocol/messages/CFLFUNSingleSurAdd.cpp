#include "protocol/messages/CFLFUNSingleSurAdd.h"

CFLFUNSingleSurAddRequest::CFLFUNSingleSurAddRequest() : CuSingleSurveyRequest(OP_funSingleSurAdd, 256) {}
