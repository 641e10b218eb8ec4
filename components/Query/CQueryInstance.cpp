#include "components/Query/CQueryInstance.h"

#include "components/Query/CQueryComponent.h"

namespace Wyn {

IQueryComponent* CQueryInstance::CreateQueryInstance()
{
    return new CQueryComponent();
}

static IHubComponent* NewQuery()
{
    return new CQueryComponent();
}

} // namespace Wyn

void RegisterQueryComponent()
{
    Wyn::RegisterHubComponent(Wyn::HUB_RECORD_QUERY, &Wyn::NewQuery);
}
