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
    RegisterMessageFactory(2010, &CFLNewRequest<CFLCUOptNotifyRequest>, &CFLNewResponse<CFLCUOptNotifyResponse>);
    RegisterMessageFactory(2042, &CFLNewRequest<CFLSaveMCaliInfoRequest>, &CFLNewResponse<CFLSaveMCaliInfoResponse>);
    RegisterMessageFactory(2043, &CFLNewRequest<CFLLoadMCaliInfoRequest>, &CFLNewResponse<CFLLoadMCaliInfoResponse>);
    RegisterMessageFactory(2044, &CFLNewRequest<CFLMCaliInfoNotifyRequest>, &CFLNewResponse<CFLMCaliInfoNotifyResponse>);
    RegisterMessageFactory(2013, &CFLNewRequest<CFLGetLinkedResourceRequest>, &CFLNewResponse<CFLGetLinkedResourceResponse>);
    RegisterMessageFactory(2050, &CFLNewRequest<CFLAppAlarmRequest>, &CFLNewResponse<CFLAppAlarmResponse>);
    RegisterMessageFactory(2051, &CFLNewRequest<CFLCU_NotifyRelationRequest>, &CFLNewResponse<CFLCU_NotifyRelationResponse>);
    RegisterMessageFactory(2052, &CFLNewRequest<CFLCU_GetUserCameraIdRequest>,
                           &CFLNewResponse<CFLCU_GetUserCameraIdResponse>);
    RegisterMessageFactory(2056, &CFLNewRequest<CFLCU_GetMenuToolRequest>, &CFLNewResponse<CFLCU_GetMenuToolResponse>);
    RegisterMessageFactory(2057, &CFLNewRequest<CFLCU_GetNewsRequest>, &CFLNewResponse<CFLCU_GetNewsResponse>);
    RegisterMessageFactory(2058, &CFLNewRequest<CFLCU_NotifyNewsRequestRequest>,
                           &CFLNewResponse<CFLCU_NotifyNewsRequestResponse>);
}
