#include "protocol/messages/PeerCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUGetTVWallConfig.h"
#include "protocol/messages/CFLHeartBeat.h"
#include "protocol/messages/CFLMatrixControl.h"
#include "protocol/messages/CFLRegisterToBls.h"

void RegisterPeerMessages()
{
    RegisterMessageFactory(38, &CFLNewRequest<CFLRegisterToBlsRequest>, &CFLNewResponse<CFLRegisterToBlsResponse>);
    RegisterMessageFactory(3, &CFLNewRequest<CFLHeartBeatRequest>, &CFLNewResponse<CFLHeartBeatResponse>);
    RegisterMessageFactory(146, &CFLNewRequest<CFLMatrixControlRequest>, &CFLNewResponse<CFLMatrixControlResponse>);
    RegisterMessageFactory(356, &CFLNewRequest<CFLCUGetTVWallConfigRequest>,
                           &CFLNewResponse<CFLCUGetTVWallConfigResponse>);
}
