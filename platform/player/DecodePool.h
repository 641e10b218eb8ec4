#pragma once
// Threads shared by every player for its video work. Each player's work is a
// job: the pool calls its slice (a bounded piece of work: one frame decoded or
// one picture shown) over and over, in the order the job asks, never on two
// workers at once; between slices the job waits for a signal or a time
// without holding a worker. Workers start as work comes, up to the pool's
// size (about the number of cores), and carry the name "lumoDecode".
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Lumo {

class DecodePool {
public:
    using Clock = std::chrono::steady_clock;

    // What a slice asks for next.
    struct Next {
        enum Kind { AGAIN, WAIT_SIGNAL, WAIT_UNTIL, DONE } kind = AGAIN;
        Clock::time_point at{};
        static Next Again() { return Next{}; }
        static Next WaitSignal() { return Next{WAIT_SIGNAL, {}}; }
        static Next WaitUntil(Clock::time_point t) { return Next{WAIT_UNTIL, t}; }
        static Next Done() { return Next{DONE, {}}; }
    };
    using Slice = std::function<Next()>;

    struct Job;
    using JobRef = std::shared_ptr<Job>;

    explicit DecodePool(int maxWorkers);
    // Stops the workers after their slices in progress; queued work is dropped.
    ~DecodePool();
    DecodePool(const DecodePool&) = delete;
    DecodePool& operator=(const DecodePool&) = delete;

    // The pool of the process, sized to the cores.
    static DecodePool& Shared();
    static int DefaultWorkers();

    // A job waiting for its first signal.
    JobRef add(Slice slice);
    // Runs the job soon: one that waits (for a signal or a time) is queued; one
    // that runs now runs again after its slice even if it asks to wait.
    void signal(const JobRef& job);
    // The job's queued work is dropped and its slice never called again;
    // waits for a slice in progress unless called from inside it.
    void remove(const JobRef& job);
    // Runs the job's slices on the calling thread instead of a worker's, up
    // to slices of them while they ask to run again, when the pool is idle
    // (nothing queued, no slice running) and the job waits; then what the
    // last one asked for holds as after a worker's slice. False, with
    // nothing run, otherwise.
    bool runHere(const JobRef& job, int slices);

    int maxWorkers() const { return m_maxWorkers; }
    int workers() const;
    // Jobs added and not removed.
    size_t jobs() const;

private:
    // Idle workers to wake once m_mutex is let go: woken while it is held,
    // they would at once wait for it again.
    struct Wakes {
        int ready = 0;
        bool keeper = false;
    };
    void notify(const Wakes& wakes);

    void work();
    // Takes a timed job out of the timers.
    void dropTimerLocked(const JobRef& job);
    void queueLocked(const JobRef& job, Wakes& wakes);
    // One more worker runs queued work: an idle one, else a new one (when
    // mayStart).
    void wakeLocked(Wakes& wakes, bool mayStart = true);
    // Whether the queued jobs are short enough to wait for job's slice and
    // each other's instead of waking a worker.
    bool waitsBehindLocked(const Job& job) const;
    // The first timer is kept by an idle worker when no one keeps it yet and
    // the slice of job, about to run, would likely make it late.
    void keepTimersLocked(const Job& job, Wakes& wakes);
    void startWorkerLocked();
    // What a slice that ended asked for; a worker's own loop takes a job
    // asking to run again, a caller's slices leave it to a worker.
    void settleLocked(const JobRef& job, const Next& next, Wakes& wakes, bool onWorker);

    const int m_maxWorkers;
    mutable std::mutex m_mutex;
    // Idle workers wait on m_ready, except one (the keeper) that waits on
    // m_keeperWake until the first timed job is due, so a timer wakes one
    // worker, not all of them. A worker going idle with a timer earlier than
    // the keeper's waits on m_ready until that one instead of waking the
    // keeper to wait less.
    std::condition_variable m_ready;
    std::condition_variable m_keeperWake;
    bool m_keeper = false;
    Clock::time_point m_keeperAt{};
    std::condition_variable m_finished;
    std::deque<JobRef> m_queue;
    std::multimap<Clock::time_point, JobRef> m_timers;
    std::vector<std::thread> m_threads;
    int m_idle = 0;
    int m_here = 0; // slices running on callers of runHere
    size_t m_jobs = 0;
    bool m_quit = false;
};

} // namespace Lumo
