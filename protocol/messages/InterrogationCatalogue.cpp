#include "protocol/messages/InterrogationCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUQueryInterrogationCaseInfo.h"
#include "protocol/messages/CFLCUSaveInterrogationCaseInfo.h"
#include "protocol/messages/CFLCUSaveInterrogationInfo.h"
#include "protocol/messages/CFLCUSaveInterrogationPersonInfo.h"

void RegisterInterrogationMessages()
{
    RegisterMessageClasses<CFLCUQueryInterrogationCaseInfoRequest, CFLCUQueryInterrogationCaseInfoResponse>();
    RegisterMessageClasses<CFLCUSaveInterrogationCaseInfoRequest, CFLCUSaveInterrogationCaseInfoResponse>();
    RegisterMessageClasses<CFLCUSaveInterrogationPersonInfoRequest, CFLCUSaveInterrogationPersonInfoResponse>();
    RegisterMessageClasses<CFLCUSaveInterrogationInfoRequest, CFLCUSaveInterrogationInfoResponse>();
}
