#pragma once
// Holder of the plate-monitor component's operation.
namespace Wyn {

class CANPRMonitorOperation;

class CANPRMonitorInstance {
public:
    CANPRMonitorInstance() = default;
    virtual ~CANPRMonitorInstance();
    CANPRMonitorInstance(const CANPRMonitorInstance&) = delete;
    CANPRMonitorInstance& operator=(const CANPRMonitorInstance&) = delete;
    // Created on first use; the same one afterwards.
    CANPRMonitorOperation* CreateANPRMonitorInstance();

private:
    CANPRMonitorOperation* m_operation = nullptr;
};

} // namespace Wyn
