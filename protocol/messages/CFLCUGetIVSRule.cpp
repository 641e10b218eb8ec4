#include "protocol/messages/CFLCUGetIVSRule.h"

CFLCUGetIVSRuleRequest::CFLCUGetIVSRuleRequest() : CuKvRequest(OP_cuGetIVSRule, 128, 128) {}

void CFLCUGetIVSRuleRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelnum", channelnum);
    fs.add("clientid", clientid);
    fs.add("ruleName", ruleName);
}
