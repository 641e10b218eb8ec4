#include "protocol/messages/CFLFUNRegDevComplete.h"

CFLFUNRegDevCompleteRequest::CFLFUNRegDevCompleteRequest() : CuKvRequest(216, 4224, 4224, CuExactKeys, CuTrailingSeparator) {}

void CFLFUNRegDevCompleteRequest::bind(CuFieldSet& fs)
{
    fs.add("complete", complete);
}

CFLFUNRegDevCompleteResponse::CFLFUNRegDevCompleteResponse() : CuEmptyAnswer(216, true) {}
