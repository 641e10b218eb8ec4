#include "protocol/messages/ShareVideoCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUShareVideo.h"

void RegisterShareVideoMessages()
{
    RegisterMessageFactory(2048, &CFLNewRequest<CFLCUShareVideoRequest>, &CFLNewResponse<CFLCUShareVideoResponse>);
    RegisterMessageFactory(2049, &CFLNewRequest<CFLFunShareVideoRequest>, &CFLNewResponse<CFLFunShareVideoResponse>);
}
