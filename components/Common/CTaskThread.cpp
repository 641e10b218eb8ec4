#include "components/Common/CTaskThread.h"

#include <pthread.h>

namespace Wyn {

constexpr std::chrono::milliseconds CTaskThread::kIdleEnd;

CTaskThread::CTaskThread(const char* name, std::chrono::milliseconds idleEnd)
    : m_name(name ? name : "component"), m_idleEnd(idleEnd)
{
}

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
        m_idle.notify_all();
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
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_worker == std::this_thread::get_id();
}

int CTaskThread::Post(std::function<void()> task)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_running || !task)
        return -1;
    m_tasks.push_back(std::move(task));
    if (m_worker != std::thread::id()) {
        m_cv.notify_one();
        return 0;
    }
    // An idle thread that ended has let the lock go for the last time.
    if (m_thread.joinable())
        m_thread.join();
    m_thread = std::thread([this] { Loop(); });
    m_worker = m_thread.get_id();
    return 0;
}

bool CTaskThread::WaitIdle(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_idle.wait_for(lock, limit, [this] { return m_tasks.empty() && !m_busy; });
}

void CTaskThread::SetIdleTask(std::chrono::milliseconds after, std::function<void()> idle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_idleAfter = after;
    m_idleTask = std::move(idle);
}

void CTaskThread::Loop()
{
    pthread_setname_np(pthread_self(), m_name.substr(0, 15).c_str());
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto ready = [this] { return !m_running || !m_tasks.empty(); };
    for (;;) {
        if (m_idleDue && m_idleTask && !m_cv.wait_for(lock, m_idleAfter, ready)) {
            m_idleDue = false;
            std::function<void()> idle = m_idleTask;
            m_busy = true;
            lock.unlock();
            idle();
            lock.lock();
            m_busy = false;
            if (m_tasks.empty())
                m_idle.notify_all();
            continue;
        }
        const bool woken = m_cv.wait_for(lock, m_idleEnd, ready);
        if (!woken || !m_running) {
            m_worker = std::thread::id();
            return;
        }
        std::function<void()> task = std::move(m_tasks.front());
        m_tasks.pop_front();
        m_busy = true;
        m_idleDue = true;
        lock.unlock();
        task();
        task = nullptr;
        lock.lock();
        m_busy = false;
        if (m_tasks.empty())
            m_idle.notify_all();
    }
}

} // namespace Wyn
