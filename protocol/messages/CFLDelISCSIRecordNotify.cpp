#include "protocol/messages/CFLDelISCSIRecordNotify.h"

CFLDelISCSIRecordNotifyRequest::CFLDelISCSIRecordNotifyRequest()
    : CuKvRequest(OP_deleteIscsiRecord, 256, 256, CuExactKeys, CuTrailingSeparator)
{
}

void CFLDelISCSIRecordNotifyRequest::bind(CuFieldSet& fs)
{
    fs.add("streamid", streamid);
    fs.add("begintime", begintime);
    fs.add("endtime", endtime);
}
