// Rights, leaders, information entries, clock exchange, patrol file and
// platform flow of the central server.
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUPatrolTask.h"
#include "protocol/messages/CFLCUQueryInformation.h"
#include "protocol/messages/CFLCURights.h"
#include "protocol/messages/CFLQueryPlatformFlow.h"
#include "protocol/messages/CFLSyncTime.h"

void RegisterGeneralMessages()
{
    RegisterMessageClasses<CFLSyncTimeRequest, CFLSyncTimeResponse>();
    RegisterMessageClasses<CFLCUGetMenuRightExRequest, CFLCUGetMenuRightExResponse>();
    RegisterMessageClasses<CFLCUGetFunRightRequest, CFLCUGetFunRightResponse>();
    RegisterMessageClasses<CFLCUGetLeaderIdsRequest, CFLCUGetLeaderIdsResponse>();
    RegisterMessageClasses<CFLCUGetAuthorityRequest, CFLCUGetAuthorityResponse>();
    RegisterMessageClasses<CFLCUQueryInformationRequest, CFLCUQueryInformationResponse>();
    RegisterMessageClasses<CFLCUNotifyInformationRequest, CFLCUNotifyInformationResponse>();
    RegisterMessageClasses<CFLCUPatrolTaskRequest, CFLCUPatrolTaskResponse>();
    RegisterMessageClasses<CFLQueryPlatformFlowRequest, CFLQueryPlatformFlowResponse>();
}
