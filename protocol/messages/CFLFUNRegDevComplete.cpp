#include "protocol/messages/CFLFUNRegDevComplete.h"

CFLFUNRegDevCompleteRequest::CFLFUNRegDevCompleteRequest()
    : CuKvRequest(OP_funRegDevComplete, 4224, 4224, CuExactKeys, CuTrailingSeparator)
{
}

void CFLFUNRegDevCompleteRequest::bind(CuFieldSet& fs)
{
    fs.add("complete", complete);
}
