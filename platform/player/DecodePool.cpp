#include "player/DecodePool.h"

#include <pthread.h>

#include <algorithm>

namespace Lumo {

namespace {

// A worker taking a job hands the timers on only when the first would be
// later than this if it waited for the job's slice (as long as its last one):
// waking another worker costs more than such a wait.
const auto kLateAtMost = std::chrono::milliseconds(1);
// Queued work whose last slices, with the slice of the job taken, add up to
// no more than this waits for the worker that took it: waking another costs
// about as much as such slices.
const auto kWaitBehind = std::chrono::microseconds(500);

} // namespace

struct DecodePool::Job {
    enum State { WAITING, TIMED, QUEUED, RUNNING, REMOVED };
    Slice slice;
    State state = WAITING;
    bool signalled = false; // a signal came while the slice ran
    Clock::time_point at{};
    std::thread::id runner;
    Clock::duration lastSlice{}; // how long its last slice ran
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

void DecodePool::notify(const Wakes& wakes)
{
    for (int i = 0; i < wakes.ready; ++i)
        m_ready.notify_one();
    if (wakes.keeper)
        m_keeperWake.notify_one();
}

void DecodePool::wakeLocked(Wakes& wakes, bool mayStart)
{
    if (m_idle - (m_keeper ? 1 : 0) > wakes.ready)
        ++wakes.ready;
    else if (m_keeper)
        wakes.keeper = true;
    else if (mayStart)
        startWorkerLocked();
}

bool DecodePool::waitsBehindLocked(const Job& job) const
{
    Clock::duration behind = job.lastSlice;
    for (const JobRef& queued : m_queue) {
        if (behind > kWaitBehind)
            return false;
        behind += queued->lastSlice;
    }
    return behind <= kWaitBehind;
}

void DecodePool::keepTimersLocked(const Job& job, Wakes& wakes)
{
    if (m_timers.empty())
        return;
    const Clock::time_point first = m_timers.begin()->first;
    if ((m_keeper && m_keeperAt <= first) || first + kLateAtMost >= Clock::now() + job.lastSlice)
        return;
    wakeLocked(wakes, false);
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

void DecodePool::queueLocked(const JobRef& job, Wakes& wakes)
{
    if (job->state == Job::TIMED)
        dropTimerLocked(job);
    job->state = Job::QUEUED;
    m_queue.push_back(job);
    wakeLocked(wakes);
}

void DecodePool::signal(const JobRef& job)
{
    if (!job)
        return;
    Wakes wakes;
    {
        std::lock_guard<std::mutex> g(m_mutex);
        switch (job->state) {
        case Job::WAITING:
        case Job::TIMED: queueLocked(job, wakes); break;
        case Job::RUNNING: job->signalled = true; break;
        default: break;
        }
    }
    notify(wakes);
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

void DecodePool::settleLocked(const JobRef& job, const Next& next, Wakes& wakes, bool onWorker)
{
    Next::Kind kind = next.kind;
    if (job->signalled && kind != Next::DONE)
        kind = Next::AGAIN;
    switch (kind) {
    case Next::AGAIN:
        if (onWorker) {
            job->state = Job::QUEUED;
            m_queue.push_back(job);
        } else {
            queueLocked(job, wakes);
        }
        break;
    case Next::WAIT_UNTIL:
        job->state = Job::TIMED;
        job->at = next.at;
        // This worker keeps it when nothing is queued, else it is handed on
        // with the next job taken; a caller's timer earlier than the kept one
        // wakes a worker to keep it.
        m_timers.emplace(next.at, job);
        if (!onWorker && (!m_keeper || next.at < m_keeperAt))
            wakeLocked(wakes);
        break;
    case Next::WAIT_SIGNAL:
    case Next::DONE: job->state = Job::WAITING; break;
    }
}

bool DecodePool::runHere(const JobRef& job, int slices)
{
    if (!job)
        return false;
    std::unique_lock<std::mutex> g(m_mutex);
    const bool idle = m_queue.empty() && m_here == 0 && m_idle == int(m_threads.size());
    if (m_quit || !idle || (job->state != Job::WAITING && job->state != Job::TIMED))
        return false;
    if (job->state == Job::TIMED)
        dropTimerLocked(job);
    job->state = Job::RUNNING;
    job->runner = std::this_thread::get_id();
    ++m_here;
    Next next;
    for (int run = 0; run < slices; ++run) {
        job->signalled = false;
        g.unlock();
        const Clock::time_point started = Clock::now();
        next = job->slice();
        const Clock::time_point ended = Clock::now();
        g.lock();
        job->lastSlice = ended - started;
        if (job->state == Job::REMOVED || (next.kind != Next::AGAIN && !job->signalled) || next.kind == Next::DONE)
            break;
    }
    --m_here;
    job->runner = std::thread::id();
    if (job->state == Job::REMOVED) {
        m_finished.notify_all();
        return true;
    }
    Wakes wakes;
    settleLocked(job, next, wakes, false);
    g.unlock();
    notify(wakes);
    return true;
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
            } else if (!m_timers.empty() && m_timers.begin()->first < m_keeperAt) {
                // A copy: the wait reads its time again on waking, when the timer may be gone.
                const Clock::time_point at = m_timers.begin()->first;
                m_ready.wait_until(g, at);
            } else {
                m_ready.wait(g);
            }
            --m_idle;
            continue;
        }
        JobRef job = m_queue.front();
        m_queue.pop_front();
        Wakes wakes;
        // More work waits: another worker takes it, and so on down the queue,
        // unless it is short enough to wait for this worker.
        if (!m_queue.empty() && !waitsBehindLocked(*job))
            wakeLocked(wakes);
        keepTimersLocked(*job, wakes);
        job->state = Job::RUNNING;
        job->signalled = false;
        job->runner = std::this_thread::get_id();
        g.unlock();
        notify(wakes);
        const Clock::time_point started = Clock::now();
        const Next next = job->slice();
        const Clock::time_point ended = Clock::now();
        g.lock();
        job->lastSlice = ended - started;
        job->runner = std::thread::id();
        if (job->state == Job::REMOVED) {
            m_finished.notify_all();
            continue;
        }
        Wakes none;
        settleLocked(job, next, none, true);
    }
}

} // namespace Lumo
