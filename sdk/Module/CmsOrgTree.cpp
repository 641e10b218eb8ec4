// Organisation tree download and change notifications.
#include "sdk/Module/CMSClientMdl.h"

namespace Pavo {

void CMSClientMdl::RegisterOrgTreeGroup(CmsHandlerTable& t)
{
    (void)t;
}

} // namespace Pavo
