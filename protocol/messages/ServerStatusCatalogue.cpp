#include "protocol/messages/ServerStatusCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUGetEmapInfo.h"
#include "protocol/messages/CFLCUQueryFTPConfig.h"
#include "protocol/messages/CFLServerStatusMessages.h"

void RegisterServerStatusMessages()
{
    RegisterMessageClasses<CFLCUQueryFTPConfigRequest, CFLCUQueryFTPConfigResponse>();
    RegisterMessageClasses<CFLCUGetEmapInfoRequest, CFLCUGetEmapInfoResponse>();
    RegisterMessageClasses<CFLGetServerDescRequest, CFLGetServerDescResponse>();
    RegisterMessageClasses<CFLGetServersStatusRequest, CFLGetServersStatusResponse>();
    RegisterMessageClasses<CFLReportServerStatusRequest, CFLReportServerStatusResponse>();
    RegisterMessageClasses<CFLRestartServerRequest, CFLRestartServerResponse>();
}
