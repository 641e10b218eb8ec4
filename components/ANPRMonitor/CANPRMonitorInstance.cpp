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

IHubComponent* CANPRMonitorInstance::GetHubComponent()
{
    return CreateANPRMonitorInstance();
}

static IHubComponentHolder* NewANPRMonitorHolder()
{
    return new CANPRMonitorInstance;
}

} // namespace Wyn

void RegisterANPRMonitorComponent()
{
    Wyn::RegisterHubComponentHolder(Wyn::HUB_PLATE, &Wyn::NewANPRMonitorHolder);
}
