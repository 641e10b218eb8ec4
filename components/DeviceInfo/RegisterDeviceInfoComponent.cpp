// The device-information component joins the hub.
// The hub's slot is its holder: the hub creates it at Init and deletes it at UnInit.
#include "components/DeviceInfo/CDeviceInfoOper.h"

namespace {

Wyn::IHubComponent* NewDeviceInfo()
{
    return new Wyn::CDeviceInfoOper();
}

} // namespace

void RegisterDeviceInfoComponent()
{
    Wyn::RegisterHubComponent(Wyn::HUB_DEVICE_INFO, &NewDeviceInfo);
}
