// The login component joins the hub through its holder: the hub keeps the
// holder from Init to UnInit, and the holder owns the component.
#include "components/Login/CClientInitInstance.h"

namespace {

Wyn::IHubComponentHolder* NewLoginHolder()
{
    return new Wyn::CClientInitInstance();
}

} // namespace

void RegisterLoginComponent()
{
    Wyn::RegisterHubComponentHolder(Wyn::HUB_LOGIN, &NewLoginHolder);
}
