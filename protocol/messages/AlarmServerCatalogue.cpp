#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLAlarmLogin.h"
#include "protocol/messages/CFLGetAlarmScheme.h"
#include "protocol/messages/CFLGetResource.h"
#include "protocol/messages/CFLGetServerInfo.h"
#include "protocol/messages/CFLNotifyAlarmSchemeChange.h"
#include "protocol/messages/CFLNotifyAlarmSchemeInfo.h"
#include "protocol/messages/CFLNotifyReportAlarmClose.h"
#include "protocol/messages/CFLNotifyServerInfoChange.h"
#include "protocol/messages/CFLQueryAlarm.h"
#include "protocol/messages/CFLReportAlarm.h"
#include "protocol/messages/CFLSendResource.h"
#include "protocol/messages/CFLSetAlarmEnable.h"

// The alarm-server messages (operations 309 to 320).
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
