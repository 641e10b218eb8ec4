#include "protocol/messages/CFLFUNBatchSurvey.h"

CFLFUNBatchSurveyRequest::CFLFUNBatchSurveyRequest() : CuKeptTailRequest(OP_funBatchSurvey) {}

void CFLFUNBatchSurveyRequest::bind(CuFieldSet& fs)
{
    fs.add("optSurvet", optSurvet);
    fs.add("surComplete", surComplete);
    fs.add("surNum", surNum);
    fs.add("count", count);
}
