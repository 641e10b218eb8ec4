#include "protocol/messages/TvWallTaskCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUDeleteUserfile.h"
#include "protocol/messages/CFLCUGetTVWallTaskInfo.h"
#include "protocol/messages/CFLCUQueryTVWallTaskList.h"
#include "protocol/messages/CFLCUTVWallTaskUpdate.h"
#include "protocol/messages/CFLCuGetTVWallList.h"

void RegisterTvWallTaskMessages()
{
    RegisterMessageClasses<CFLCuGetTVWallListRequest, CFLCuGetTVWallListResponse>();
    RegisterMessageClasses<CFLCUQueryTVWallTaskListRequest, CFLCUQueryTVWallTaskListResponse>();
    RegisterMessageClasses<CFLCUGetTVWallTaskInfoRequest, CFLCUGetTVWallTaskInfoResponse>();
    RegisterMessageClasses<CFLCUDeleteUserfileRequest, CFLCUDeleteUserfileResponse>();
    RegisterMessageClasses<CFLCUTVWallTaskUpdateRequest, CFLCUTVWallTaskUpdateResponse>();
}
