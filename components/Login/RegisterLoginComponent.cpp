// The login component joins the hub.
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
