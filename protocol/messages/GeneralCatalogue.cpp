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
    RegisterMessageFactory(137, &CFLNewRequest<CFLSyncTimeRequest>, &CFLNewResponse<CFLSyncTimeResponse>);
    RegisterMessageFactory(2207, &CFLNewRequest<CFLCUGetMenuRightExRequest>,
                           &CFLNewResponse<CFLCUGetMenuRightExResponse>);
    RegisterMessageFactory(2219, &CFLNewRequest<CFLCUGetFunRightRequest>, &CFLNewResponse<CFLCUGetFunRightResponse>);
    RegisterMessageFactory(2220, &CFLNewRequest<CFLCUGetLeaderIdsRequest>, &CFLNewResponse<CFLCUGetLeaderIdsResponse>);
    RegisterMessageFactory(2120, &CFLNewRequest<CFLCUGetAuthorityRequest>, &CFLNewResponse<CFLCUGetAuthorityResponse>);
    RegisterMessageFactory(2135, &CFLNewRequest<CFLCUQueryInformationRequest>,
                           &CFLNewResponse<CFLCUQueryInformationResponse>);
    RegisterMessageFactory(2141, &CFLNewRequest<CFLCUNotifyInformationRequest>,
                           &CFLNewResponse<CFLCUNotifyInformationResponse>);
    RegisterMessageFactory(2204, &CFLNewRequest<CFLCUPatrolTaskRequest>, &CFLNewResponse<CFLCUPatrolTaskResponse>);
    RegisterMessageFactory(2209, &CFLNewRequest<CFLQueryPlatformFlowRequest>,
                           &CFLNewResponse<CFLQueryPlatformFlowResponse>);
}
