// Registers the traffic-flow and section-speed reports and the traffic-violation write and query.
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLDevTrafficFlow.h"
#include "protocol/messages/CFLQueryTrafficViolation.h"
#include "protocol/messages/CFLReportSpanTestInfo.h"
#include "protocol/messages/CFLTrafficFlow.h"
#include "protocol/messages/CFLWriteTrafficViolation.h"

void RegisterTrafficMessages()
{
    RegisterRequestClass<CFLTrafficFlowRequest>();
    RegisterRequestClass<CFLReportSpanTestInfoRequest>();
    RegisterRequestClass<CFLDevTrafficFlowRequest>();
    RegisterMessageClasses<CFLWriteTrafficViolationRequest, CFLWriteTrafficViolationResponse>();
    RegisterMessageClasses<CFLQueryTrafficViolationRequest, CFLQueryTrafficViolationResponse>();
}
