#include "components/RealStream/CRealStreamInstance.h"

#include "components/RealStream/RealStream.h"

namespace Wyn {

IRealStreamComponent* CRealStreamInstance::CreateRealStreamInstance()
{
    return new RealStream();
}

static IHubComponent* NewRealStream()
{
    return new RealStream();
}

} // namespace Wyn

void RegisterRealStreamComponent()
{
    Wyn::RegisterHubComponent(Wyn::HUB_LIVE_STREAM, &Wyn::NewRealStream);
}
