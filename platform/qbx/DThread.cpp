#include "qbx/DThread.h"
#include "qbx/DPrintLog.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>

namespace qbx {

struct DThread::Impl {
    std::mutex mutex;
    std::condition_variable cv;
    std::thread thread;
    std::string name;
    bool stopping = false;
    // Shared with the thread, which may outlive this object when it deletes it.
    std::shared_ptr<std::atomic<bool>> running = std::make_shared<std::atomic<bool>>(false);
};

DThread::DThread() : d(new Impl) {}

DThread::~DThread()
{
    Stop();
    if (d->thread.joinable())
        d->thread.detach(); // destroyed from its own Run
    delete d;
}

void DThread::SetThreadName(const char* name)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->name = name ? name : "";
}

int DThread::Start()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (d->thread.joinable()) {
        QBX_ERROR("qbx", "DThread %s: already started", d->name.c_str());
        return -1;
    }
    d->stopping = false;
    *d->running = true;
    std::string name = d->name;
    std::shared_ptr<std::atomic<bool>> running = d->running;
    try {
        d->thread = std::thread([this, name, running] {
            if (!name.empty())
                pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
            Run();
            *running = false;
        });
    } catch (const std::exception& e) {
        *d->running = false;
        QBX_ERROR("qbx", "DThread %s: cannot start: %s", name.c_str(), e.what());
        return -1;
    }
    return 0;
}

void DThread::SignalStop()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->stopping = true;
    d->cv.notify_all();
}

void DThread::Stop()
{
    std::thread t;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->stopping = true;
        d->cv.notify_all();
        if (!d->thread.joinable())
            return;
        if (d->thread.get_id() == std::this_thread::get_id())
            return; // cannot join itself; Run sees the flag
        t = std::move(d->thread);
    }
    t.join();
}

bool DThread::IsRunning() const
{
    return d->running->load();
}

bool DThread::IsStopping() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->stopping;
}

void DThread::SleepMs(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void DThread::Run()
{
    while (!IsStopping()) {
        int r = Heartbeat();
        if (r < 0)
            break;
        if (r == 0)
            WaitStop(1000);
    }
}

int DThread::Heartbeat()
{
    return -1;
}

bool DThread::WaitStop(int ms)
{
    std::unique_lock<std::mutex> lock(d->mutex);
    if (ms > 0)
        d->cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return d->stopping; });
    return d->stopping;
}

} // namespace qbx
