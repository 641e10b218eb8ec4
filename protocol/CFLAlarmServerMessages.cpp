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
    RegisterMessageClasses<CFLGetAlarmSchemeRequest, CFLGetAlarmSchemeResponse>();
    RegisterMessageClasses<CFLNotifyAlarmSchemeInfoRequest, CFLNotifyAlarmSchemeInfoResponse>();
    RegisterMessageClasses<CFLNotifyAlarmSchemeChangeRequest, CFLNotifyAlarmSchemeChangeResponse>();
    RegisterMessageClasses<CFLSetAlarmEnableRequest, CFLSetAlarmEnableResponse>();
    RegisterMessageClasses<CFLReportAlarmRequest, CFLReportAlarmResponse>();
    RegisterMessageClasses<CFLQueryAlarmRequest, CFLQueryAlarmResponse>();
    RegisterMessageClasses<CFLNotifyReportAlarmCloseRequest, CFLNotifyReportAlarmCloseResponse>();
    RegisterMessageClasses<CFLGetResourceRequest, CFLGetResourceResponse>();
    RegisterMessageClasses<CFLSendResourceRequest, CFLSendResourceResponse>();
    RegisterMessageClasses<CFLLoginRequest, CFLLoginResponse>();
    RegisterMessageClasses<CFLNotifyServerInfoChangeRequest, CFLNotifyServerInfoChangeResponse>();
    RegisterMessageClasses<CFLGetServerInfoRequest, CFLGetServerInfoResponse>();
}
