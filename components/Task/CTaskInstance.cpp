#include "components/Task/CTaskInstance.h"

#include "components/Task/Task.h"

namespace Wyn {

CTaskInstance::CTaskInstance() = default;

CTaskInstance::~CTaskInstance() = default;

Task* CTaskInstance::CreateTaskInstance()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_task)
        m_task.reset(new Task());
    return m_task.get();
}

} // namespace Wyn
