#include "protocol/messages/TreeCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUGetDeviceTree.h"
#include "protocol/messages/CFLCUGetOrgTree.h"
#include "protocol/messages/CFLNotify.h"

void RegisterTreeMessages()
{
    RegisterMessageClasses<CFLCUGetDeviceTreeRequest, CFLCUGetDeviceTreeResponse>();
    RegisterMessageClasses<CFLCUGetOrgTreeRequest, CFLCUGetOrgTreeResponse>();
    RegisterMessageClasses<CFLNotifyRequest, CFLNotifyResponse>();
    RegisterMessageClasses<CFLCUGetDeviceTreeExRequest, CFLCUGetDeviceTreeExResponse>();
}
