#include "qbx/DMessageQueue.h"
#include "qbx/DPrintLog.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>

namespace qbx {

namespace {

// What the queue threads share; it outlives the queue object when the queue
// is destroyed from one of its own threads.
struct QueueState {
    std::mutex mutex;
    std::condition_variable cv;
    std::deque<DMessage*> pending;
    bool stop = false;
    int waiting = 0;
    bool fullReported = false;
};

} // namespace

struct DMessageQueue::Impl {
    std::shared_ptr<QueueState> state = std::make_shared<QueueState>();
    unsigned threads;
    unsigned maxSize;
    std::string name;
    std::mutex controlMutex; // Start/Stop
    std::vector<std::thread> workers;
    std::atomic<bool> running{false};
};

DMessageQueue::DMessageQueue(unsigned threads, unsigned maxSize, unsigned /*flags*/) : d(new Impl)
{
    d->threads = threads > 0 ? threads : 1;
    d->maxSize = maxSize;
}

DMessageQueue::~DMessageQueue()
{
    Stop();
    delete d;
}

void DMessageQueue::SetThreadName(const char* name)
{
    std::lock_guard<std::mutex> lock(d->controlMutex);
    d->name = name ? name : "";
}

int DMessageQueue::Start()
{
    std::lock_guard<std::mutex> lock(d->controlMutex);
    if (!d->workers.empty()) {
        QBX_ERROR("qbx", "queue %s: already running", d->name.c_str());
        return -1;
    }
    std::shared_ptr<QueueState> st = d->state;
    {
        std::lock_guard<std::mutex> sl(st->mutex);
        st->stop = false;
    }
    std::string name = d->name.substr(0, 15);
    try {
        for (unsigned i = 0; i < d->threads; ++i) {
            d->workers.emplace_back([this, st, name] {
                if (!name.empty())
                    pthread_setname_np(pthread_self(), name.c_str());
                for (;;) {
                    DMessage* msg;
                    {
                        std::unique_lock<std::mutex> l(st->mutex);
                        while (!st->stop && st->pending.empty()) {
                            ++st->waiting;
                            st->cv.wait(l);
                            --st->waiting;
                        }
                        if (st->stop)
                            return;
                        msg = st->pending.front();
                        st->pending.pop_front();
                    }
                    try {
                        OnMessage(msg);
                    } catch (const std::exception& e) {
                        QBX_ERROR("qbx", "queue %s: message %d handler threw: %s", name.c_str(), msg->GetMsgType(),
                                  e.what());
                    } catch (...) {
                        QBX_ERROR("qbx", "queue %s: message %d handler threw", name.c_str(), msg->GetMsgType());
                    }
                    msg->release();
                }
            });
        }
    } catch (const std::exception& e) {
        QBX_ERROR("qbx", "queue %s: cannot start thread: %s", d->name.c_str(), e.what());
        {
            std::lock_guard<std::mutex> sl(st->mutex);
            st->stop = true;
        }
        st->cv.notify_all();
        for (auto& t : d->workers)
            t.join();
        d->workers.clear();
        return -1;
    }
    d->running = true;
    return 0;
}

void DMessageQueue::SignalStop()
{
    std::shared_ptr<QueueState> st = d->state;
    {
        std::lock_guard<std::mutex> l(st->mutex);
        st->stop = true;
    }
    st->cv.notify_all();
}

void DMessageQueue::Stop()
{
    SignalStop();
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(d->controlMutex);
        workers.swap(d->workers);
    }
    for (auto& t : workers) {
        if (t.get_id() == std::this_thread::get_id())
            t.detach(); // stopped from its own handler: it ends when the handler returns
        else
            t.join();
    }
    std::deque<DMessage*> dropped;
    {
        std::lock_guard<std::mutex> l(d->state->mutex);
        dropped.swap(d->state->pending);
    }
    for (DMessage* m : dropped)
        m->release();
    d->running = false;
}

int DMessageQueue::PushMsg(DMessage* msg)
{
    if (!msg) {
        QBX_ERROR("qbx", "queue %s: null message", d->name.c_str());
        return -1;
    }
    QueueState* st = d->state.get();
    bool wake;
    {
        std::lock_guard<std::mutex> l(st->mutex);
        if (st->stop)
            return -1;
        if (d->maxSize > 0 && st->pending.size() >= d->maxSize) {
            if (!st->fullReported) {
                st->fullReported = true;
                QBX_ERROR("qbx", "queue %s: full (%u messages), message %d refused", d->name.c_str(), d->maxSize,
                          msg->GetMsgType());
            }
            return -1;
        }
        st->fullReported = false;
        msg->addref();
        st->pending.push_back(msg);
        wake = st->waiting > 0;
    }
    // Waking outside the lock spares the queue thread a wait for it; the
    // caller holds a reference, so the state is still there.
    if (wake)
        st->cv.notify_one();
    return 0;
}

size_t DMessageQueue::QueueSize() const
{
    std::lock_guard<std::mutex> l(d->state->mutex);
    return d->state->pending.size();
}

bool DMessageQueue::IsRunning() const
{
    return d->running.load();
}

} // namespace qbx
