#include "player/DecodePool.h"

#include <pthread.h>

#include <algorithm>

namespace Lumo {

struct DecodePool::Job {
    enum State { WAITING, TIMED, QUEUED, RUNNING, REMOVED };
    Slice slice;
    State state = WAITING;
    bool signalled = false; // a signal came while the slice ran
    Clock::time_point at{};
    std::thread::id runner;
};

DecodePool::DecodePool(int maxWorkers) : m_maxWorkers(maxWorkers > 0 ? maxWorkers : 1) {}

DecodePool::~DecodePool()
{
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_quit = true;
        for (JobRef& j : m_queue)
            j->state = Job::REMOVED;
        m_queue.clear();
        m_timers.clear();
        m_ready.notify_all();
        m_keeperWake.notify_all();
    }
    for (std::thread& t : m_threads)
        if (t.joinable())
            t.join();
}

int DecodePool::DefaultWorkers()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? int(cores) : 4;
}

DecodePool& DecodePool::Shared()
{
    // Never destroyed: players may outlive static destruction's order.
    static DecodePool* pool = new DecodePool(DefaultWorkers());
    return *pool;
}

DecodePool::JobRef DecodePool::add(Slice slice)
{
    JobRef job = std::make_shared<Job>();
    job->slice = std::move(slice);
    std::lock_guard<std::mutex> g(m_mutex);
    ++m_jobs;
    return job;
}

void DecodePool::startWorkerLocked()
{
    if (m_quit || m_idle > 0 || int(m_threads.size()) >= m_maxWorkers)
        return;
    m_threads.emplace_back(&DecodePool::work, this);
}

void DecodePool::wakeLocked()
{
    if (m_idle > (m_keeper ? 1 : 0))
        m_ready.notify_one();
    else if (m_keeper)
        m_keeperWake.notify_one();
    else
        startWorkerLocked();
}

void DecodePool::dropTimerLocked(const JobRef& job)
{
    auto range = m_timers.equal_range(job->at);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == job) {
            m_timers.erase(it);
            return;
        }
}

void DecodePool::queueLocked(const JobRef& job)
{
    if (job->state == Job::TIMED)
        dropTimerLocked(job);
    job->state = Job::QUEUED;
    m_queue.push_back(job);
    wakeLocked();
}

void DecodePool::signal(const JobRef& job)
{
    if (!job)
        return;
    std::lock_guard<std::mutex> g(m_mutex);
    switch (job->state) {
    case Job::WAITING:
    case Job::TIMED: queueLocked(job); break;
    case Job::RUNNING: job->signalled = true; break;
    default: break;
    }
}

void DecodePool::remove(const JobRef& job)
{
    if (!job)
        return;
    std::unique_lock<std::mutex> g(m_mutex);
    if (job->state == Job::REMOVED)
        return;
    if (job->state == Job::QUEUED)
        m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), job), m_queue.end());
    if (job->state == Job::TIMED)
        dropTimerLocked(job);
    const bool running = job->state == Job::RUNNING;
    const bool inside = running && job->runner == std::this_thread::get_id();
    job->state = Job::REMOVED;
    --m_jobs;
    if (running && !inside)
        m_finished.wait(g, [&] { return job->runner == std::thread::id(); });
}

int DecodePool::workers() const
{
    std::lock_guard<std::mutex> g(m_mutex);
    return int(m_threads.size());
}

size_t DecodePool::jobs() const
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_jobs;
}

void DecodePool::work()
{
    pthread_setname_np(pthread_self(), "lumoDecode");
    std::unique_lock<std::mutex> g(m_mutex);
    for (;;) {
        // Timed jobs whose time came join the queue's end.
        const Clock::time_point now = Clock::now();
        while (!m_timers.empty() && m_timers.begin()->first <= now) {
            JobRef job = m_timers.begin()->second;
            m_timers.erase(m_timers.begin());
            job->state = Job::QUEUED;
            m_queue.push_back(job);
        }
        if (m_quit)
            return;
        if (m_queue.empty()) {
            ++m_idle;
            if (!m_timers.empty() && !m_keeper) {
                m_keeper = true;
                m_keeperAt = m_timers.begin()->first;
                m_keeperWake.wait_until(g, m_keeperAt);
                m_keeper = false;
            } else {
                m_ready.wait(g);
            }
            --m_idle;
            continue;
        }
        JobRef job = m_queue.front();
        m_queue.pop_front();
        // More work waits: another worker takes it, and so on down the queue.
        if (!m_queue.empty())
            wakeLocked();
        // Timers this worker kept go to an idle one.
        if (!m_timers.empty() && !m_keeper && m_idle > 0)
            m_ready.notify_one();
        job->state = Job::RUNNING;
        job->signalled = false;
        job->runner = std::this_thread::get_id();
        g.unlock();
        const Next next = job->slice();
        g.lock();
        job->runner = std::thread::id();
        if (job->state == Job::REMOVED) {
            m_finished.notify_all();
            continue;
        }
        Next::Kind kind = next.kind;
        if (job->signalled && kind != Next::DONE)
            kind = Next::AGAIN;
        switch (kind) {
        case Next::AGAIN:
            job->state = Job::QUEUED;
            m_queue.push_back(job);
            break;
        case Next::WAIT_UNTIL:
            job->state = Job::TIMED;
            job->at = next.at;
            m_timers.emplace(next.at, job);
            // The keeper wakes sooner for it; without one this worker keeps it.
            if (m_keeper && next.at < m_keeperAt)
                m_keeperWake.notify_one();
            break;
        case Next::WAIT_SIGNAL:
        case Next::DONE: job->state = Job::WAITING; break;
        }
    }
}

} // namespace Lumo
