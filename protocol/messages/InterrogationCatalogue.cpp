#include "protocol/messages/InterrogationCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUQueryInterrogationCaseInfo.h"
#include "protocol/messages/CFLCUSaveInterrogationCaseInfo.h"
#include "protocol/messages/CFLCUSaveInterrogationInfo.h"
#include "protocol/messages/CFLCUSaveInterrogationPersonInfo.h"

void RegisterInterrogationMessages()
{
    RegisterMessageFactory(2004, &CFLNewRequest<CFLCUQueryInterrogationCaseInfoRequest>,
                           &CFLNewResponse<CFLCUQueryInterrogationCaseInfoResponse>);
    RegisterMessageFactory(2005, &CFLNewRequest<CFLCUSaveInterrogationCaseInfoRequest>,
                           &CFLNewResponse<CFLCUSaveInterrogationCaseInfoResponse>);
    RegisterMessageFactory(2006, &CFLNewRequest<CFLCUSaveInterrogationPersonInfoRequest>,
                           &CFLNewResponse<CFLCUSaveInterrogationPersonInfoResponse>);
    RegisterMessageFactory(2007, &CFLNewRequest<CFLCUSaveInterrogationInfoRequest>,
                           &CFLNewResponse<CFLCUSaveInterrogationInfoResponse>);
}
