#include "protocol/messages/CFLIscsiStorePlanNotify.h"

CFLIscsiStorePlanNotifyRequest::CFLIscsiStorePlanNotifyRequest() : SsListNotifyRequest(OP_iscsiStorePlanNotify) {}

void CFLIscsiStorePlanNotifyRequest::bindOther(CuFieldSet& fs)
{
    fs.add("devid", devid);
    fs.add("channelid", channelid);
}
