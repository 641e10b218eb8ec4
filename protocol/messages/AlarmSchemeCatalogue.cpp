#include "protocol/messages/AlarmSchemeCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUDeleteSchemeInfo.h"
#include "protocol/messages/CFLCUGetSchemeInfo.h"
#include "protocol/messages/CFLCUSaveSchemeFile.h"
#include "protocol/messages/CFLCuGetSchemeList.h"

void RegisterAlarmSchemeMessages()
{
    RegisterMessageClasses<CFLCuGetSchemeListRequest, CFLCuGetSchemeListResponse>();
    RegisterMessageClasses<CFLCUGetSchemeInfoRequest, CFLCUGetSchemeInfoResponse>();
    RegisterMessageClasses<CFLCUSaveSchemeFileRequest, CFLCUSaveSchemeFileResponse>();
    RegisterMessageClasses<CFLCUDeleteSchemeInfoRequest, CFLCUDeleteSchemeInfoResponse>();
}
