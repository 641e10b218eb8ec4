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
