#include "protocol/messages/AlarmSchemeCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUDeleteSchemeInfo.h"
#include "protocol/messages/CFLCUGetSchemeInfo.h"
#include "protocol/messages/CFLCUSaveSchemeFile.h"
#include "protocol/messages/CFLCuGetSchemeList.h"

void RegisterAlarmSchemeMessages()
{
    RegisterMessageFactory(1032, &CFLNewRequest<CFLCuGetSchemeListRequest>, &CFLNewResponse<CFLCuGetSchemeListResponse>);
    RegisterMessageFactory(1033, &CFLNewRequest<CFLCUGetSchemeInfoRequest>, &CFLNewResponse<CFLCUGetSchemeInfoResponse>);
    RegisterMessageFactory(1034, &CFLNewRequest<CFLCUSaveSchemeFileRequest>, &CFLNewResponse<CFLCUSaveSchemeFileResponse>);
    RegisterMessageFactory(1035, &CFLNewRequest<CFLCUDeleteSchemeInfoRequest>,
                           &CFLNewResponse<CFLCUDeleteSchemeInfoResponse>);
}
