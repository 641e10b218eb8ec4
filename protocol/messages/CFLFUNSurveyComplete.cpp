#include "protocol/messages/CFLFUNSurveyComplete.h"

CFLFUNSurveyCompleteRequest::CFLFUNSurveyCompleteRequest()
    : CuKvRequest(OP_funSurveyComplete, 4224, 4224, CuExactKeys, CuTrailingSeparator)
{
}

void CFLFUNSurveyCompleteRequest::bind(CuFieldSet& fs)
{
    fs.add("surComplete", surComplete);
}
