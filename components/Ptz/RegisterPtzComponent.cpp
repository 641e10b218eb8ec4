// The PTZ component joins the hub through its holder: the hub keeps the
// holder from login to logout, and the holder owns the facade.
#include "components/Ptz/CPtzInstance.h"

namespace {

Wyn::IHubComponentHolder* NewPtzHolder()
{
    return new Wyn::CPtzInstance();
}

} // namespace

void RegisterPtzComponent()
{
    Wyn::RegisterHubComponentHolder(Wyn::HUB_PTZ, &NewPtzHolder);
}
