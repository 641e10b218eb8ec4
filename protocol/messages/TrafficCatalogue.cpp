// Registers the traffic-flow reports and the traffic-violation write and query.
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLQueryTrafficViolation.h"
#include "protocol/messages/CFLTrafficFlow.h"
#include "protocol/messages/CFLWriteTrafficViolation.h"

void RegisterTrafficMessages()
{
    RegisterRequestClass<CFLTrafficFlowRequest>();
    RegisterMessageClasses<CFLWriteTrafficViolationRequest, CFLWriteTrafficViolationResponse>();
    RegisterMessageClasses<CFLQueryTrafficViolationRequest, CFLQueryTrafficViolationResponse>();
}
