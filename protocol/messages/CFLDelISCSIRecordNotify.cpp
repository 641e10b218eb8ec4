#include "protocol/messages/CFLDelISCSIRecordNotify.h"

CFLDelISCSIRecordNotifyRequest::CFLDelISCSIRecordNotifyRequest()
    : CuKvRequest(336, 256, 256, CuExactKeys, CuTrailingSeparator)
{
}

void CFLDelISCSIRecordNotifyRequest::bind(CuFieldSet& fs)
{
    fs.add("streamid", streamid);
    fs.add("begintime", begintime);
    fs.add("endtime", endtime);
}

CFLDelISCSIRecordNotifyResponse::CFLDelISCSIRecordNotifyResponse() : CuEmptyAnswer(336, true) {}
