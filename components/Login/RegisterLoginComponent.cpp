// The login component joins the hub.
// The hub's slot is its holder: the hub creates it at Init and deletes it at UnInit.
#include "components/Login/CLoginOperation.h"

namespace {

Wyn::IHubComponent* NewLogin()
{
    return new Wyn::CLoginOperation();
}

} // namespace

void RegisterLoginComponent()
{
    Wyn::RegisterHubComponent(Wyn::HUB_LOGIN, &NewLogin);
}
