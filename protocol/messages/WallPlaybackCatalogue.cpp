#include "protocol/messages/WallPlaybackCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUMatrixPlaybackControl.h"
#include "protocol/messages/CFLCuDelRecord.h"
#include "protocol/messages/CFLTreskPicInPic.h"

void RegisterWallPlaybackMessages()
{
    RegisterMessageFactory(2152, &CFLNewRequest<CFLCuDelRecordRequest>, nullptr);
    RegisterMessageFactory(2147, &CFLNewRequest<CFLCUMatrixPlaybackControlRequest>, nullptr);
    RegisterMessageFactory(2140, &CFLNewRequest<CFLTreskPicInPicRequest>, &CFLNewResponse<CFLTreskPicInPicResponse>);
}
