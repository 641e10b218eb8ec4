#pragma once
// Holder of the device-information component: creates the facade on first demand and deletes it.
#include "components/DeviceInfo/IDeviceInfoComponent.h"

namespace Wyn {

class CDeviceInfoOper;

class CDeviceInfoImp : public IHubComponentHolder {
public:
    CDeviceInfoImp() = default;
    ~CDeviceInfoImp() override;
    CDeviceInfoImp(const CDeviceInfoImp&) = delete;
    CDeviceInfoImp& operator=(const CDeviceInfoImp&) = delete;

    // Not guarded: the hub asks on the user-interface thread.
    IDeviceInfoComponent* GetComponent();
    IHubComponent* GetHubComponent() override;

private:
    CDeviceInfoOper* m_component = nullptr;
};

} // namespace Wyn
