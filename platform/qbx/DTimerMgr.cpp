#include "qbx/DTimerMgr.h"
#include "qbx/DPrintLog.h"

#include <chrono>
#include <climits>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <vector>

namespace qbx {

namespace {
using Clock = std::chrono::steady_clock;

struct Timer {
    DTimerHandler* handler = nullptr; // one reference held
    int periodMs = 0;
    Clock::time_point due;
    bool active = false;
};
} // namespace

struct DTimerMgr::Impl {
    std::mutex mutex;
    std::condition_variable wake; // timers changed or stop asked
    std::condition_variable done; // a handler call ended
    std::map<int, Timer> timers;
    int lastId = 0;
    std::thread thread;
    std::thread::id threadId;
    bool stop = false;
    bool orphaned = false; // the manager was destroyed from a handler
    int runningId = -1;

    void run()
    {
        pthread_setname_np(pthread_self(), "timerMgr");
        loop();
        bool last;
        {
            std::lock_guard<std::mutex> lock(mutex);
            last = orphaned;
        }
        if (last)
            delete this; // the destructor left it to this thread
    }

    void loop()
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (!stop) {
            auto next = timers.end();
            for (auto it = timers.begin(); it != timers.end(); ++it)
                if (it->second.active && (next == timers.end() || it->second.due < next->second.due))
                    next = it;
            if (next == timers.end()) {
                wake.wait(lock);
                continue;
            }
            Clock::time_point now = Clock::now();
            if (next->second.due > now) {
                Clock::time_point due = next->second.due; // the timer may go while waiting
                wake.wait_until(lock, due);
                continue;
            }
            int id = next->first;
            Timer& t = next->second;
            t.due += std::chrono::milliseconds(t.periodMs);
            if (t.due <= now)
                t.due = now + std::chrono::milliseconds(t.periodMs); // fell behind: no burst
            DTimerHandler* h = t.handler;
            h->addref();
            runningId = id;
            lock.unlock();
            try {
                h->OnTimer(id);
            } catch (const std::exception& e) {
                QBX_ERROR("qbx", "timer %d handler threw: %s", id, e.what());
            } catch (...) {
                QBX_ERROR("qbx", "timer %d handler threw", id);
            }
            h->release();
            lock.lock();
            runningId = -1;
            done.notify_all();
        }
    }

    // Caller holds the lock.
    void startThread()
    {
        stop = false;
        thread = std::thread([this] { run(); });
        threadId = thread.get_id();
    }
};

DTimerMgr::DTimerMgr() : d(new Impl) {}

DTimerMgr::~DTimerMgr()
{
    std::map<int, Timer> timers;
    bool fromHandler = false;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        fromHandler = d->thread.joinable() && d->threadId == std::this_thread::get_id();
        if (fromHandler) {
            // The handler returns into the manager's thread: it frees the rest.
            d->stop = true;
            d->orphaned = true;
            d->thread.detach();
            timers.swap(d->timers);
        }
    }
    if (fromHandler) {
        QBX_INFO("qbx", "timer manager destroyed from its own handler: freed when the handler returns");
    } else {
        Stop();
        timers.swap(d->timers);
        delete d;
    }
    for (auto& kv : timers)
        kv.second.handler->release();
}

int DTimerMgr::Start()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (d->thread.joinable()) {
        QBX_ERROR("qbx", "timer manager already running");
        return -1;
    }
    try {
        d->startThread();
    } catch (const std::exception& e) {
        QBX_ERROR("qbx", "timer manager cannot start: %s", e.what());
        return -1;
    }
    return 0;
}

void DTimerMgr::Stop()
{
    std::thread t;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->stop = true;
        d->wake.notify_all();
        if (!d->thread.joinable() || d->threadId == std::this_thread::get_id())
            return;
        t = std::move(d->thread);
    }
    t.join();
}

int DTimerMgr::CreateTimer(DTimerHandler* handler)
{
    if (!handler) {
        QBX_ERROR("qbx", "CreateTimer: null handler");
        return -1;
    }
    std::lock_guard<std::mutex> lock(d->mutex);
    int id = d->lastId;
    do {
        id = id >= INT_MAX ? 1 : id + 1;
    } while (d->timers.count(id));
    d->lastId = id;
    handler->addref();
    d->timers[id].handler = handler;
    return id;
}

int DTimerMgr::StartTimer(int id, int periodMs)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    auto it = d->timers.find(id);
    if (it == d->timers.end()) {
        QBX_ERROR("qbx", "StartTimer: unknown timer %d", id);
        return -1;
    }
    if (periodMs <= 0) {
        QBX_ERROR("qbx", "StartTimer: timer %d, bad period %d ms", id, periodMs);
        return -1;
    }
    if (!d->thread.joinable()) {
        try {
            d->startThread();
        } catch (const std::exception& e) {
            QBX_ERROR("qbx", "timer manager cannot start: %s", e.what());
            return -1;
        }
    }
    it->second.periodMs = periodMs;
    it->second.due = Clock::now() + std::chrono::milliseconds(periodMs);
    it->second.active = true;
    d->wake.notify_all();
    return 0;
}

int DTimerMgr::PauseTimer(int id)
{
    std::unique_lock<std::mutex> lock(d->mutex);
    auto it = d->timers.find(id);
    if (it == d->timers.end()) {
        QBX_ERROR("qbx", "PauseTimer: unknown timer %d", id);
        return -1;
    }
    it->second.active = false;
    if (std::this_thread::get_id() != d->threadId)
        d->done.wait(lock, [&] { return d->runningId != id; });
    return 0;
}

int DTimerMgr::DestroyTimer(int id)
{
    DTimerHandler* h;
    {
        std::unique_lock<std::mutex> lock(d->mutex);
        auto it = d->timers.find(id);
        if (it == d->timers.end()) {
            QBX_ERROR("qbx", "DestroyTimer: unknown timer %d", id);
            return -1;
        }
        h = it->second.handler;
        d->timers.erase(it);
        if (std::this_thread::get_id() != d->threadId)
            d->done.wait(lock, [&] { return d->runningId != id; });
    }
    h->release();
    return 0;
}

} // namespace qbx
