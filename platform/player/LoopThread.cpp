#include "player/LoopThread.h"

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace Lumo {

namespace {

// A thread waits this long for a loop before it ends, and no more than so
// many wait at once.
const auto kKeep = std::chrono::seconds(60);
const int kMaxWaiting = 16;

} // namespace

struct LoopThread::Run {
    std::function<void()> loop;
    std::thread::id runner; // under mutex: set as the loop starts
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
};

namespace {

class Threads {
public:
    static Threads& Shared()
    {
        // Never destroyed: waiting threads may outlive static destruction's order.
        static Threads* threads = new Threads;
        return *threads;
    }

    void start(const std::shared_ptr<LoopThread::Run>& run)
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_runs.push_back(run);
        // A thread told to take a run counts as waiting until it wakes.
        if (int(m_runs.size()) <= m_waiting)
            m_wake.notify_one();
        else
            std::thread(&Threads::serve, this).detach();
    }

    int waiting() const
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_waiting;
    }

private:
    void serve()
    {
        std::unique_lock<std::mutex> g(m_mutex);
        for (;;) {
            if (m_runs.empty()) {
                if (m_waiting >= kMaxWaiting)
                    return;
                pthread_setname_np(pthread_self(), "lumoIdle");
                ++m_waiting;
                m_wake.wait_for(g, kKeep, [&] { return !m_runs.empty(); });
                --m_waiting;
                if (m_runs.empty())
                    return;
            }
            std::shared_ptr<LoopThread::Run> run = std::move(m_runs.front());
            m_runs.pop_front();
            g.unlock();
            {
                std::lock_guard<std::mutex> r(run->mutex);
                run->runner = std::this_thread::get_id();
            }
            run->loop();
            run->loop = nullptr;
            // Held until this thread waits again: once a join returns, the
            // thread counts as waiting.
            g.lock();
            {
                std::lock_guard<std::mutex> r(run->mutex);
                run->done = true;
                run->ended.notify_all();
            }
            run.reset();
        }
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<LoopThread::Run>> m_runs;
    int m_waiting = 0;
};

} // namespace

LoopThread::LoopThread(std::function<void()> loop) : m_run(std::make_shared<Run>())
{
    m_run->loop = std::move(loop);
    Threads::Shared().start(m_run);
}

LoopThread::~LoopThread()
{
    if (joinable())
        join();
}

LoopThread::LoopThread(LoopThread&& other) noexcept : m_run(std::move(other.m_run)) {}

LoopThread& LoopThread::operator=(LoopThread&& other) noexcept
{
    if (this != &other) {
        if (joinable())
            join();
        m_run = std::move(other.m_run);
    }
    return *this;
}

void LoopThread::join()
{
    if (!m_run)
        return;
    std::unique_lock<std::mutex> r(m_run->mutex);
    // As std::thread's: a loop joining itself would wait for ever.
    if (m_run->runner == std::this_thread::get_id())
        throw std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur));
    m_run->ended.wait(r, [&] { return m_run->done; });
    r.unlock();
    m_run.reset();
}

int LoopThread::Waiting()
{
    return Threads::Shared().waiting();
}

} // namespace Lumo
