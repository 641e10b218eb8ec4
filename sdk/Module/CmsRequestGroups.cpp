// The request groups of the central server client. Each group file defines
// its registration function and adds one call here.
#include "sdk/Module/CmsHandlerTable.h"

namespace Pavo {

void RegisterCmsTvWallGroup(CmsHandlerTable& table);
void RegisterCmsAlarmSchemeGroup(CmsHandlerTable& table);
void RegisterCmsRecordGroup(CmsHandlerTable& table);
void RegisterCmsOptionRequestGroup(CmsHandlerTable& table);
void RegisterCmsServerStatusGroup(CmsHandlerTable& table);
void RegisterCmsInterrogationGroup(CmsHandlerTable& table);
void RegisterCmsShortMessageGroup(CmsHandlerTable& table);
void RegisterCmsLinkedResourceGroup(CmsHandlerTable& table);
void RegisterCmsMCaliGroup(CmsHandlerTable& table);

void RegisterCmsRequestGroups(CmsHandlerTable& table)
{
    RegisterCmsTvWallGroup(table);
    RegisterCmsAlarmSchemeGroup(table);
    RegisterCmsRecordGroup(table);
    RegisterCmsOptionRequestGroup(table);
    RegisterCmsServerStatusGroup(table);
    RegisterCmsInterrogationGroup(table);
    RegisterCmsShortMessageGroup(table);
    RegisterCmsLinkedResourceGroup(table);
    RegisterCmsMCaliGroup(table);
}

} // namespace Pavo
