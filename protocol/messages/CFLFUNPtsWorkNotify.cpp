#include "protocol/messages/CFLFUNPtsWorkNotify.h"

CFLFUNPtsWorkNotifyRequest::CFLFUNPtsWorkNotifyRequest() : CuKvRequest(206, 4224, 4224, CuExactKeys, CuTrailingSeparator) {}

void CFLFUNPtsWorkNotifyRequest::bind(CuFieldSet& fs)
{
    fs.add("workNotify", workNotify);
}

CFLFUNPtsWorkNotifyResponse::CFLFUNPtsWorkNotifyResponse() : CuEmptyAnswer(206, true) {}
