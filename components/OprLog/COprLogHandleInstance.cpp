#include "components/OprLog/COprLogHandleInstance.h"

#include "components/OprLog/COprLogHandle.h"

namespace Wyn {

IOprLogHandleComponent* COprLogHandleInstance::CreateOprLogHandleInstance()
{
    return new COprLogHandle();
}

static IHubComponent* NewOprLog()
{
    return new COprLogHandle();
}

} // namespace Wyn

void RegisterOprLogComponent()
{
    Wyn::RegisterHubComponent(Wyn::HUB_OPR_LOG, &Wyn::NewOprLog);
}
