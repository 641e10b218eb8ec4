#include "components/ANPRMonitor/CANPRMonitorInstance.h"

#include "components/ANPRMonitor/CANPRMonitorOperation.h"

namespace Wyn {

CANPRMonitorInstance::~CANPRMonitorInstance()
{
    delete m_operation;
}

CANPRMonitorOperation* CANPRMonitorInstance::CreateANPRMonitorInstance()
{
    if (!m_operation)
        m_operation = new CANPRMonitorOperation;
    return m_operation;
}

} // namespace Wyn
