// The device-information component joins the hub through its holder: the hub keeps the
// holder from Init to UnInit, and the holder owns the component.
#include "components/DeviceInfo/CDeviceInfoImp.h"

namespace {

Wyn::IHubComponentHolder* NewDeviceInfoHolder()
{
    return new Wyn::CDeviceInfoImp();
}

} // namespace

void RegisterDeviceInfoComponent()
{
    Wyn::RegisterHubComponentHolder(Wyn::HUB_DEVICE_INFO, &NewDeviceInfoHolder);
}
