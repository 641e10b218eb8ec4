#pragma once
// The queue thread of a component: runs posted tasks one at a time, in order.
// The thread starts with the first task and ends after a while without any
// (the next task starts another), so an idle component holds no thread.
// Stop runs nothing more and joins.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Wyn {

class CTaskThread {
public:
    static constexpr std::chrono::milliseconds kIdleEnd{1000};

    explicit CTaskThread(const char* name, std::chrono::milliseconds idleEnd = kIdleEnd);
    ~CTaskThread();
    CTaskThread(const CTaskThread&) = delete;
    CTaskThread& operator=(const CTaskThread&) = delete;

    // 0, or -1 when already running.
    int Start();
    // Drops what is still queued and joins; safe to call twice.
    void Stop();
    bool IsRunning() const;
    // True inside a task.
    bool OnThread() const;
    // 0, or -1 when not started or stopped.
    int Post(std::function<void()> task);
    // True once no task is queued or running; false when limit passes first.
    bool WaitIdle(std::chrono::milliseconds limit);
    // Runs idle on the thread once no task has come for `after` (shorter than
    // the idle end) since the last one; once until the next task. Set before Start.
    void SetIdleTask(std::chrono::milliseconds after, std::function<void()> idle);

private:
    void Loop();

    std::string m_name;
    std::chrono::milliseconds m_idleEnd;
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::condition_variable m_idle; // a task ended with none queued, or Stop dropped the queue
    std::deque<std::function<void()>> m_tasks;
    std::thread m_thread;
    std::thread::id m_worker; // the thread now taking tasks, none while idle
    bool m_running = false;
    bool m_busy = false; // a task is running
    std::chrono::milliseconds m_idleAfter{0};
    std::function<void()> m_idleTask;
    bool m_idleDue = false; // a task ran since the idle task last did
};

} // namespace Wyn
