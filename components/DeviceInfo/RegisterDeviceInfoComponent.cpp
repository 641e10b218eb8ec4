// The device-information component joins the hub.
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
