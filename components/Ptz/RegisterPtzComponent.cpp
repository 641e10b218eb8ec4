// The PTZ component joins the hub: the hub's slot holds the facade itself,
// creates it at login and deletes it at logout.
#include "components/Ptz/CPtzOperation.h"

namespace {

Wyn::IHubComponent* NewPtz()
{
    return new Wyn::CPtzOperation();
}

} // namespace

void RegisterPtzComponent()
{
    Wyn::RegisterHubComponent(Wyn::HUB_PTZ, &NewPtz);
}
