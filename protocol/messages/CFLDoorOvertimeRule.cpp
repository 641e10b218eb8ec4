#include "protocol/messages/CFLDoorOvertimeRule.h"

CFLDoorOvertimeRuleRequest::CFLDoorOvertimeRuleRequest() : CuUrlRequest(OP_doorOvertimeRule, CuShortFails) {}

void CFLDoorOvertimeRuleRequest::bind(CuFieldSet& fs)
{
    fs.add("level1", level1);
    fs.add("level2", level2);
    fs.add("level3", level3);
    fs.add("level4", level4);
    fs.add("level5", level5);
    fs.add("time1", time1);
    fs.add("time2", time2);
    fs.add("time3", time3);
    fs.add("time4", time4);
    fs.add("time5", time5);
}
