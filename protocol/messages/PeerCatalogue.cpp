#include "protocol/messages/PeerCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUGetTVWallConfig.h"
#include "protocol/messages/CFLHeartBeat.h"
#include "protocol/messages/CFLMatrixControl.h"
#include "protocol/messages/CFLRegisterToBls.h"

void RegisterPeerMessages()
{
    RegisterMessageClasses<CFLRegisterToBlsRequest, CFLRegisterToBlsResponse>();
    RegisterMessageClasses<CFLHeartBeatRequest, CFLHeartBeatResponse>();
    RegisterMessageClasses<CFLMatrixControlRequest, CFLMatrixControlResponse>();
    RegisterMessageClasses<CFLCUGetTVWallConfigRequest, CFLCUGetTVWallConfigResponse>();
}
