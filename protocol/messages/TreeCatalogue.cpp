#include "protocol/messages/TreeCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUGetDeviceTree.h"
#include "protocol/messages/CFLCUGetOrgTree.h"
#include "protocol/messages/CFLNotify.h"

void RegisterTreeMessages()
{
    RegisterMessageFactory(2002, &CFLNewRequest<CFLCUGetDeviceTreeRequest>, &CFLNewResponse<CFLCUGetDeviceTreeResponse>);
    RegisterMessageFactory(2003, &CFLNewRequest<CFLCUGetOrgTreeRequest>, &CFLNewResponse<CFLCUGetOrgTreeResponse>);
    RegisterMessageFactory(2012, &CFLNewRequest<CFLNotifyRequest>, &CFLNewResponse<CFLNotifyResponse>);
    RegisterMessageFactory(2022, &CFLNewRequest<CFLCUGetDeviceTreeExRequest>,
                           &CFLNewResponse<CFLCUGetDeviceTreeExResponse>);
}
