#include "components/Task/CTVMatrixTaskInstance.h"

#include "components/Task/TVMatrixTask.h"

namespace Wyn {

CTVMatrixTaskInstance::~CTVMatrixTaskInstance()
{
    if (m_pTVMatrixTask) {
        m_pTVMatrixTask->UnInit();
        delete m_pTVMatrixTask;
    }
}

TVMatrixTask* CTVMatrixTaskInstance::CreateTVMatrixTaskInstance()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pTVMatrixTask)
        m_pTVMatrixTask = new TVMatrixTask();
    return m_pTVMatrixTask;
}

IHubComponent* CTVMatrixTaskInstance::GetHubComponent()
{
    return CreateTVMatrixTaskInstance();
}

} // namespace Wyn
