#include "protocol/messages/TvWallTaskCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUDeleteUserfile.h"
#include "protocol/messages/CFLCUGetTVWallTaskInfo.h"
#include "protocol/messages/CFLCUQueryTVWallTaskList.h"
#include "protocol/messages/CFLCUTVWallTaskUpdate.h"
#include "protocol/messages/CFLCuGetTVWallList.h"

void RegisterTvWallTaskMessages()
{
    RegisterMessageFactory(358, &CFLNewRequest<CFLCuGetTVWallListRequest>, &CFLNewResponse<CFLCuGetTVWallListResponse>);
    RegisterMessageFactory(372, &CFLNewRequest<CFLCUQueryTVWallTaskListRequest>,
                           &CFLNewResponse<CFLCUQueryTVWallTaskListResponse>);
    RegisterMessageFactory(373, &CFLNewRequest<CFLCUGetTVWallTaskInfoRequest>,
                           &CFLNewResponse<CFLCUGetTVWallTaskInfoResponse>);
    RegisterMessageFactory(375, &CFLNewRequest<CFLCUDeleteUserfileRequest>, &CFLNewResponse<CFLCUDeleteUserfileResponse>);
    RegisterMessageFactory(376, &CFLNewRequest<CFLCUTVWallTaskUpdateRequest>,
                           &CFLNewResponse<CFLCUTVWallTaskUpdateResponse>);
}
