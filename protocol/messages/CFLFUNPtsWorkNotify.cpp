#include "protocol/messages/CFLFUNPtsWorkNotify.h"

CFLFUNPtsWorkNotifyRequest::CFLFUNPtsWorkNotifyRequest()
    : CuKvRequest(OP_funPtsWorkNotify, 4224, 4224, CuExactKeys, CuTrailingSeparator)
{
}

void CFLFUNPtsWorkNotifyRequest::bind(CuFieldSet& fs)
{
    fs.add("workNotify", workNotify);
}
