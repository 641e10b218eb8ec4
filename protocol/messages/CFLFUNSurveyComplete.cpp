#include "protocol/messages/CFLFUNSurveyComplete.h"

CFLFUNSurveyCompleteRequest::CFLFUNSurveyCompleteRequest() : CuKvRequest(208, 4224, 4224, CuExactKeys, CuTrailingSeparator) {}

void CFLFUNSurveyCompleteRequest::bind(CuFieldSet& fs)
{
    fs.add("surComplete", surComplete);
}

CFLFUNSurveyCompleteResponse::CFLFUNSurveyCompleteResponse() : CuEmptyAnswer(208, true) {}
