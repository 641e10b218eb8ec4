// The overlay component's creator at the hub.
#include <new>

#include "components/IvsDraw/CIvsDraw.h"
#include "components/IvsDraw/CIvsDrawInstance.h"

namespace {
Wyn::IHubComponent* NewIvsDraw()
{
    return new (std::nothrow) Wyn::CIvsDraw;
}
} // namespace

void RegisterIvsDrawComponent()
{
    Wyn::RegisterHubComponent(Wyn::HUB_IVS_DRAW, &NewIvsDraw);
}
