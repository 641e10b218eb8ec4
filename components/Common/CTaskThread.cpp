#include "components/Common/CTaskThread.h"

#include <pthread.h>

namespace Wyn {

CTaskThread::CTaskThread(const char* name) : m_name(name ? name : "component") {}

CTaskThread::~CTaskThread()
{
    Stop();
}

int CTaskThread::Start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_running)
        return -1;
    m_running = true;
    m_thread = std::thread([this] { Loop(); });
    return 0;
}

void CTaskThread::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_running && !m_thread.joinable())
            return;
        m_running = false;
        m_tasks.clear();
        m_cv.notify_all();
    }
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
    else if (m_thread.joinable())
        m_thread.detach();
}

bool CTaskThread::IsRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running;
}

bool CTaskThread::OnThread() const
{
    return std::this_thread::get_id() == m_thread.get_id();
}

int CTaskThread::Post(std::function<void()> task)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_running || !task)
        return -1;
    m_tasks.push_back(std::move(task));
    m_cv.notify_one();
    return 0;
}

void CTaskThread::Loop()
{
    pthread_setname_np(pthread_self(), m_name.substr(0, 15).c_str());
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_cv.wait(lock, [this] { return !m_running || !m_tasks.empty(); });
            if (!m_running)
                return;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        task();
    }
}

} // namespace Wyn
