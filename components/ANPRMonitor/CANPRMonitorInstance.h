#pragma once
// Holder of the plate-monitor component's operation; the hub keeps it from
// login to logout.
#include "hub/IHubComponent.h"

namespace Wyn {

class CANPRMonitorOperation;

class CANPRMonitorInstance : public IHubComponentHolder {
public:
    CANPRMonitorInstance() = default;
    ~CANPRMonitorInstance() override;
    CANPRMonitorInstance(const CANPRMonitorInstance&) = delete;
    CANPRMonitorInstance& operator=(const CANPRMonitorInstance&) = delete;
    // Created on first use; the same one afterwards.
    CANPRMonitorOperation* CreateANPRMonitorInstance();
    IHubComponent* GetHubComponent() override;

private:
    CANPRMonitorOperation* m_operation = nullptr;
};

} // namespace Wyn

void RegisterANPRMonitorComponent();
