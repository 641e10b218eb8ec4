#include "protocol/messages/ServerStatusCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUGetEmapInfo.h"
#include "protocol/messages/CFLCUQueryFTPConfig.h"
#include "protocol/messages/CFLServerStatusMessages.h"

void RegisterServerStatusMessages()
{
    RegisterMessageFactory(371, &CFLNewRequest<CFLCUQueryFTPConfigRequest>, &CFLNewResponse<CFLCUQueryFTPConfigResponse>);
    RegisterMessageFactory(355, &CFLNewRequest<CFLCUGetEmapInfoRequest>, &CFLNewResponse<CFLCUGetEmapInfoResponse>);
    RegisterMessageFactory(2024, &CFLNewRequest<CFLGetServerDescRequest>, &CFLNewResponse<CFLGetServerDescResponse>);
    RegisterMessageFactory(2025, &CFLNewRequest<CFLGetServersStatusRequest>, &CFLNewResponse<CFLGetServersStatusResponse>);
    RegisterMessageFactory(2026, &CFLNewRequest<CFLReportServerStatusRequest>,
                           &CFLNewResponse<CFLReportServerStatusResponse>);
    RegisterMessageFactory(2027, &CFLNewRequest<CFLRestartServerRequest>, &CFLNewResponse<CFLRestartServerResponse>);
}
