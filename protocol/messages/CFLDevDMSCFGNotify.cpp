#include "protocol/messages/CFLDevDMSCFGNotify.h"

CFLDevDMSCFGNotifyRequest::CFLDevDMSCFGNotifyRequest() : SsListNotifyRequest(OP_notifyDevMdsCfg) {}

void CFLDevDMSCFGNotifyRequest::bindOther(CuFieldSet& fs)
{
    fs.add("ip", ip);
    fs.add("port", port);
}
