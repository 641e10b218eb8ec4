#include "protocol/messages/WallPlaybackCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUMatrixPlaybackControl.h"
#include "protocol/messages/CFLCuDelRecord.h"
#include "protocol/messages/CFLTreskPicInPic.h"

void RegisterWallPlaybackMessages()
{
    RegisterRequestClass<CFLCuDelRecordRequest>();
    RegisterRequestClass<CFLCUMatrixPlaybackControlRequest>();
    RegisterMessageClasses<CFLTreskPicInPicRequest, CFLTreskPicInPicResponse>();
}
