#include "protocol/CFLAlarmServerMessages.h"

#include "protocol/CFLAlarmLogin.h"
#include "protocol/CFLGetAlarmScheme.h"
#include "protocol/CFLGetResource.h"
#include "protocol/CFLGetServerInfo.h"
#include "protocol/CFLMessageFactory.h"
#include "protocol/CFLNotifyAlarmSchemeChange.h"
#include "protocol/CFLNotifyAlarmSchemeInfo.h"
#include "protocol/CFLNotifyReportAlarmClose.h"
#include "protocol/CFLNotifyServerInfoChange.h"
#include "protocol/CFLQueryAlarm.h"
#include "protocol/CFLReportAlarm.h"
#include "protocol/CFLSendResource.h"
#include "protocol/CFLSetAlarmEnable.h"

void RegisterAlarmServerMessages()
{
    RegisterMessageFactory(309, &CFLNewRequest<CFLGetAlarmSchemeRequest>, &CFLNewResponse<CFLGetAlarmSchemeResponse>);
    RegisterMessageFactory(310, &CFLNewRequest<CFLNotifyAlarmSchemeInfoRequest>, &CFLNewResponse<CFLNotifyAlarmSchemeInfoResponse>);
    RegisterMessageFactory(311, &CFLNewRequest<CFLNotifyAlarmSchemeChangeRequest>, &CFLNewResponse<CFLNotifyAlarmSchemeChangeResponse>);
    RegisterMessageFactory(312, &CFLNewRequest<CFLSetAlarmEnableRequest>, &CFLNewResponse<CFLSetAlarmEnableResponse>);
    RegisterMessageFactory(313, &CFLNewRequest<CFLReportAlarmRequest>, &CFLNewResponse<CFLReportAlarmResponse>);
    RegisterMessageFactory(314, &CFLNewRequest<CFLQueryAlarmRequest>, &CFLNewResponse<CFLQueryAlarmResponse>);
    RegisterMessageFactory(315, &CFLNewRequest<CFLNotifyReportAlarmCloseRequest>, &CFLNewResponse<CFLNotifyReportAlarmCloseResponse>);
    RegisterMessageFactory(316, &CFLNewRequest<CFLGetResourceRequest>, &CFLNewResponse<CFLGetResourceResponse>);
    RegisterMessageFactory(317, &CFLNewRequest<CFLSendResourceRequest>, &CFLNewResponse<CFLSendResourceResponse>);
    RegisterMessageFactory(318, &CFLNewRequest<CFLLoginRequest>, &CFLNewResponse<CFLLoginResponse>);
    RegisterMessageFactory(319, &CFLNewRequest<CFLNotifyServerInfoChangeRequest>, &CFLNewResponse<CFLNotifyServerInfoChangeResponse>);
    RegisterMessageFactory(320, &CFLNewRequest<CFLGetServerInfoRequest>, &CFLNewResponse<CFLGetServerInfoResponse>);
}
