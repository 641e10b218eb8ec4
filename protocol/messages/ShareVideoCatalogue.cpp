#include "protocol/messages/ShareVideoCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUShareVideo.h"

void RegisterShareVideoMessages()
{
    RegisterMessageClasses<CFLCUShareVideoRequest, CFLCUShareVideoResponse>();
    RegisterMessageClasses<CFLFunShareVideoRequest, CFLFunShareVideoResponse>();
}
