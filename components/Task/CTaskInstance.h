#pragma once
// Holder of the task engine: makes it on the first call and deletes it with
// itself.
#include <memory>
#include <mutex>

namespace Wyn {

class Task;

class CTaskInstance {
public:
    CTaskInstance();
    virtual ~CTaskInstance();
    CTaskInstance(const CTaskInstance&) = delete;
    CTaskInstance& operator=(const CTaskInstance&) = delete;

    Task* CreateTaskInstance();

private:
    std::mutex m_mutex;
    std::unique_ptr<Task> m_task;
};

} // namespace Wyn
