#pragma once
// The queue thread of a component: runs posted tasks one at a time, in order,
// and blocks while idle. Stop runs nothing more and joins.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Wyn {

class CTaskThread {
public:
    explicit CTaskThread(const char* name);
    ~CTaskThread();
    CTaskThread(const CTaskThread&) = delete;
    CTaskThread& operator=(const CTaskThread&) = delete;

    // 0, or -1 when already running.
    int Start();
    // Drops what is still queued and joins; safe to call twice.
    void Stop();
    bool IsRunning() const;
    bool OnThread() const;
    // 0, or -1 when the thread does not run.
    int Post(std::function<void()> task);

private:
    void Loop();

    std::string m_name;
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<std::function<void()>> m_tasks;
    std::thread m_thread;
    bool m_running = false;
};

} // namespace Wyn
