#include "protocol/messages/ExtraCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLAppAlarm.h"
#include "protocol/messages/CFLCU_GetMenuTool.h"
#include "protocol/messages/CFLCU_News.h"
#include "protocol/messages/CFLCUOptNotify.h"
#include "protocol/messages/CFLCU_UserCameraRelation.h"
#include "protocol/messages/CFLGetLinkedResource.h"
#include "protocol/messages/CFLMCaliInfo.h"

void RegisterExtraMessages()
{
    RegisterMessageClasses<CFLCUOptNotifyRequest, CFLCUOptNotifyResponse>();
    RegisterMessageClasses<CFLSaveMCaliInfoRequest, CFLSaveMCaliInfoResponse>();
    RegisterMessageClasses<CFLLoadMCaliInfoRequest, CFLLoadMCaliInfoResponse>();
    RegisterMessageClasses<CFLMCaliInfoNotifyRequest, CFLMCaliInfoNotifyResponse>();
    RegisterMessageClasses<CFLGetLinkedResourceRequest, CFLGetLinkedResourceResponse>();
    RegisterMessageClasses<CFLAppAlarmRequest, CFLAppAlarmResponse>();
    RegisterMessageClasses<CFLCU_NotifyRelationRequest, CFLCU_NotifyRelationResponse>();
    RegisterMessageClasses<CFLCU_GetUserCameraIdRequest, CFLCU_GetUserCameraIdResponse>();
    RegisterMessageClasses<CFLCU_GetMenuToolRequest, CFLCU_GetMenuToolResponse>();
    RegisterMessageClasses<CFLCU_GetNewsRequest, CFLCU_GetNewsResponse>();
    RegisterMessageClasses<CFLCU_NotifyNewsRequestRequest, CFLCU_NotifyNewsRequestResponse>();
}
